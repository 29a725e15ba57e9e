package check;

/** Entries that only the tests' own build of the library has. */
final class Probe {
    static final int PRIVACY_POLICY = 0;
    static final int OWN_AD = 1;
    static final int STORE = 2;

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

    static native void openPrivacyPolicy();
    static native void openOwnAd();
    static native String webAddress(int which);

    static native boolean isPlaying();
    /** While held, the disk takes each sync in, and finishes it once let go, or after ten seconds. */
    static native void holdTheDisk(boolean held);
    /** Since the disk was last held. */
    static native int syncsOnThisThread();
    static native int syncsUnderWay();
    static native boolean savesAgainWithoutWriting();
}
