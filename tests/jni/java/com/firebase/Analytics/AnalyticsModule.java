package com.firebase.Analytics;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AnalyticsModule {
    public static void postItemEvent(String category, String item) { Heard.call(category, item); }
}
