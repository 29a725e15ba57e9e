package check;

import java.net.URL;
import java.net.URLClassLoader;

/** Runs one case in a class loader of its own, as a phone runs an app, so that a case can also hide classes. */
public final class Launcher {
    public static void main(String[] arguments) throws Exception {
        URL[] classes = {Launcher.class.getProtectionDomain().getCodeSource().getLocation()};
        ClassLoader app = new URLClassLoader(classes, ClassLoader.getPlatformClassLoader()) {
            @Override
            protected Class<?> findClass(String name) throws ClassNotFoundException {
                if (name.matches(System.getProperty("hidden", ""))) throw new ClassNotFoundException(name);
                return super.findClass(name);
            }
        };
        Class<?> suite = app.loadClass("check." + arguments[0]);
        suite.getMethod(arguments[1]).invoke(suite.getConstructor().newInstance());
    }
}
