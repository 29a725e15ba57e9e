package org.velloquin;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class HostServices {
    public static void setAccelerometerEnabled(boolean enabled) { Heard.call(enabled); }
    public static void showMessageBox(String title, String message) { Heard.call(title, message); }
    public static void openUrl(String url) { Heard.call(url); }
    public static void log(String line) { Heard.log.add(line); }
}
