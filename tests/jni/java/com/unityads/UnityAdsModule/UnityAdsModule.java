package com.unityads.UnityAdsModule;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class UnityAdsModule {
    public static void init(String gameId) { Heard.call(gameId); }
    public static void showMovie() { Heard.call(); }
    public static void hideMovie() { Heard.call(); }
    public static boolean checkShowMovie() { Heard.call(); return Heard.videoReady; }

    public static native void onVideoCompletedSuccess();
    public static native void onVideoCancel();
}
