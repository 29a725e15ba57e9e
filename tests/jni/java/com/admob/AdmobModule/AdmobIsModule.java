package com.admob.AdmobModule;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AdmobIsModule {
    public static void initAd(String unit) { Heard.call(unit); }
    public static void createAd(String unit) { Heard.call(unit); }
    public static void showAd(int index) { Heard.call(index); }

    public static native void onAdLoaded();
    public static native void onAdFailedToLoad();
    public static native void onAdOpened();
    public static native void onAdClosed();
    public static native void onAdLeftApplication();
}
