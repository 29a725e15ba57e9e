package com.adstir.AdstirModule;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AdstirVideoModule {
    public static void init(String media, int spot) { Heard.call(media, spot); }
    public static void showMovie() { Heard.call(); }
    public static boolean checkShowMovie() { Heard.call(); return Heard.videoReady; }

    public static native void onVideoCompletedSuccess();
    public static native void onVideoCancel();
}
