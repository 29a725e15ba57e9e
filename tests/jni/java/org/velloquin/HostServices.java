package org.velloquin;

import check.Heard;

/** A stand-in that notes what the game asks of it, and answers for its web pages as a case tells it to. */
public final class HostServices {
    public static void setAccelerometerEnabled(boolean enabled) { Heard.call(enabled); }
    public static void showMessageBox(String title, String message) { Heard.call(title, message); }
    public static void openUrl(String url) { Heard.call(url); }
    public static void log(String line) { Heard.log.add(line); }

    public static void loadWebPage(int page, String url, boolean scaleToFit) {
        Heard.call(page, url, scaleToFit);
        Heard.pageLoads.accept(page, url);
    }
    public static void placeWebPage(int page, int x, int y, int width, int height) {
        Heard.call(page, x, y, width, height);
    }
    public static void closeWebPage(int page) { Heard.call(page); }

    public static native void webPageFinished(int page, String url);
    public static native void webPageFailed(int page, String url);
    public static native void webPageAsksToLoad(int page, String url);
}
