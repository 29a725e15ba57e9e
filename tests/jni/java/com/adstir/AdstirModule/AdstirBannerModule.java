package com.adstir.AdstirModule;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class AdstirBannerModule {
    public static void createAdViewBottom(String media, int spot) { Heard.call(media, spot); }
    public static void showAdViewBottom(int index) { Heard.call(index); }
    public static void hideAdViewBottom(int index) { Heard.call(index); }
}
