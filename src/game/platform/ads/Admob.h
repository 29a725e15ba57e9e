// Banners and interstitials, which the host's Admob classes show.
#pragma once

#include <string>

namespace game {

// What the Java side reports of an advertisement.
enum class AdNews { Loaded, FailedToLoad, Opened, Closed, LeftApplication };

class AdmobModule {
public:
    // The first flag is the Java side's to interpret; the second stays here.
    static void createAdViewTop(const std::string& unit, bool flag, bool);
    static void createAdViewBottom(const std::string& unit, bool flag, bool);
    // `offset` is in points above the canvas's bottom edge.
    static void createAdViewFromBottom(const std::string& unit, float offset, bool flag, bool);
    // The Java side cannot place a banner freely.
    static void createAdView(const std::string&, float, float, float, float, bool) {}
    static void showADView(int index);
    static void hideADView(int index);

    // From any thread; only logs.
    static void receive(AdNews news);
};

class AdmobIsModule {
public:
    static void initAd(const std::string& unit);
    static void createAd(const std::string& unit);
    static void showAd(int index);

    // From any thread; only logs.
    static void receive(AdNews news);
};

}  // namespace game
