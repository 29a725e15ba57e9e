package check;

/** Entries that only the tests' own build of the library has. */
final class Probe {
    static native void addWitness();
    static native void askForVideos();
    static native void callEveryMethod();
    static native String version();
    static native boolean isVideoReady();
    static native boolean lacksMethod(String name, String signature);
    static native void vibrateFromANativeThread();
    static native void sendAwkwardTexts();

    /** A social post, whose end the witness hears as "posted". */
    static native void post();
}
