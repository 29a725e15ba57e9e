package org.loomkit.cpp;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AppActivity {
    public static void requestProduct() { Heard.call(); }
    public static void requestPurchasing(int index) { Heard.call(index); }
    public static void requestRestore() { Heard.call(); }
    public static void launchTwitter(String text, String image) { Heard.call(text, image); }
    public static void launchWeibo(String text, String image) { Heard.call(text, image); }
    public static void launchUrl(String url) { Heard.call(url); }
    public static void launchUrlEncording(String first, String second) { Heard.call(first, second); }
    public static void vibration() { Heard.call(); }
    public static String getViersionName() { Heard.call(); return Heard.version; }

    public static native void inAppPurchaseCallback(int index, int status);
    public static native void inAppPurchasePriceCallback(int index, String price);
    public static native void inAppPurchaseRestoreCallback(int status);
    public static native void onPostTwitterCompleted();
    public static native void onPostTwitterFailed();
}
