package check;

import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.function.BiConsumer;

/** What the game has said to the Java side, and how that answers. */
public final class Heard {
    /** Each as "Class.method[argument, argument]". */
    public static final List<String> calls = new CopyOnWriteArrayList<>();
    public static final List<String> log = new CopyOnWriteArrayList<>();

    public static volatile String version = "1.2.3";
    public static volatile boolean videoReady = true;
    static volatile Runnable duringCalls = () -> {};
    /** What a web page does when it is asked to load an address: by default, nothing at all. */
    public static volatile BiConsumer<Integer, String> pageLoads = (page, url) -> {};

    public static void call(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String owner = caller.getClassName().replaceAll(".*\\.", "");
        calls.add(owner + "." + caller.getMethodName() + Arrays.toString(arguments));
        duringCalls.run();
    }
}
