// Chooses the network for each kind of advertisement. Videos come from Adstir on a Japanese device, and from
// UnityAds on any other, whatever language the player chose for the game.
#pragma once

#include <string>

namespace game {

class AdController {
public:
    AdController() = delete;

    static void initAdPre();
    static void initAd();

    // The banner starts hidden.
    static void initAdmobBanner();
    static void showBannerAd(int index);
    static void hideBannerAd(int index);
    // There is only one interstitial, whatever the index.
    static void initAdmobInterStitial();
    static void showInterStitial(int index);

    // Posts `event` when the video is over: with true when it was watched to its end.
    static void showMovie(std::string event);
    static bool checkShowMovie();

    static void initAdstirBanner();
    static void showAdstirBanner(int index);
    static void hideAdstirBanner(int index);

    // Formats and networks that this game has no account for.
    static void initAdstirInterStitial() {}
    static void showAdstirInterStitial(int) {}
    static void showNativeAd(int) {}
    static void hideNativeAd(int) {}
    static void initAdmobBannerMediation() {}
    static void initAdmobRectangle() {}
    static void showAdmobRectangle(int) {}
    static void hideAdmobRectangle(int) {}
    static void initImobileBanner() {}
    static void showImobileBanner(int) {}
    static void hideImobileBanner(int) {}
    static void initImobileIs() {}
    static void showImobileIs(int) {}
    static void initImobileNative() {}
    static void showImobileNative(int) {}
    static void hideImobileNative(int) {}
    static void initNendInterStitial() {}
    static void showNendInterStitial(int) {}
    static void initMaio() {}
    static void showMovieMaio(const std::string&) {}
    static bool checkShowMovieMaio() { return false; }
    static void preloadAMoadNative() {}
    static void initAMoadNative() {}
    static void showAMoadNative(int) {}
    static void hideAMoadNative(int) {}
};

}  // namespace game
