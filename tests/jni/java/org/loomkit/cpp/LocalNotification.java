package org.loomkit.cpp;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class LocalNotification {
    public static void setLocalNotification(String text, int seconds, int tag) { Heard.call(text, seconds, tag); }
    public static void cancelLocalNotification(int tag) { Heard.call(tag); }
}
