package com.adstir.AdstirModule;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AdstirIsModule {
    public static void initIs(String media, int spot) { Heard.call(media, spot); }
    public static void showIS(int index) { Heard.call(index); }
}
