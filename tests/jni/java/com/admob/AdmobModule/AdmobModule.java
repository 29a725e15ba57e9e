package com.admob.AdmobModule;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AdmobModule {
    public static void createAdViewTop(String unit, boolean flag) { Heard.call(unit, flag); }
    public static void createAdViewBottom(String unit, boolean flag) { Heard.call(unit, flag); }
    public static void createAdViewFromBottom(String unit, float y, boolean flag) { Heard.call(unit, y, flag); }
    public static void showAdView(int index) { Heard.call(index); }
    public static void hideAdView(int index) { Heard.call(index); }

    public static native void onAdLoaded();
    public static native void onAdFailedToLoad();
    public static native void onAdOpened();
    public static native void onAdClosed();
    public static native void onAdLeftApplication();
}
