/*
 * Turns banner and interstitial calls into static Java calls through the host, and turns the news
 * that comes back into log lines. Each JavaMethod names a class, a method and a JNI signature, and
 * the argument list of a call must match that signature in number, order and type. Nothing is
 * remembered here between calls.
 */
#include "game/platform/ads/Admob.h"

#include "game/Prelude.h"

namespace game {
namespace {

constexpr std::string_view kBanner = "com/admob/AdmobModule/AdmobModule";
constexpr JavaMethod kCreateTop{kBanner, "createAdViewTop", "(Ljava/lang/String;Z)V"};
constexpr JavaMethod kCreateBottom{kBanner, "createAdViewBottom", "(Ljava/lang/String;Z)V"};
// In the signature F is the float position and Z the boolean flag, so the position must come
// before the flag in the call.
constexpr JavaMethod kCreateFromBottom{kBanner, "createAdViewFromBottom", "(Ljava/lang/String;FZ)V"};
constexpr JavaMethod kShowBanner{kBanner, "showAdView", "(I)V"};
constexpr JavaMethod kHideBanner{kBanner, "hideAdView", "(I)V"};

constexpr std::string_view kInterstitial = "com/admob/AdmobModule/AdmobIsModule";
constexpr JavaMethod kInitInterstitial{kInterstitial, "initAd", "(Ljava/lang/String;)V"};
constexpr JavaMethod kCreateInterstitial{kInterstitial, "createAd", "(Ljava/lang/String;)V"};
constexpr JavaMethod kShowInterstitial{kInterstitial, "showAd", "(I)V"};

// In the order of AdNews.
constexpr struct {
    std::string_view banner;
    std::string_view interstitial;
} kNewsLines[] = {
    {"Admob:広告取得成功[Loomkit側]", "Admob IS:広告取得成功[Loomkit側]"},
    {"Admob:広告取得失敗[Loomkit側]", "Admob IS:広告取得失敗[Loomkit側]"},
    {"Admob:onAdOpened[Loomkit側]", "Admob IS:onAdOpened[Loomkit側]"},
    {"Admob:onAdClosed[Loomkit側]", "Admob:onAdClosed[Loomkit側]"},
    {"Admob:onAdLeftApplication[Loomkit側]", "Admob IS:onAdLeftApplication[Loomkit側]"},
};

}  // namespace

void AdmobModule::createAdViewTop(const std::string& unit, bool flag, bool) {
    host().callJava(kCreateTop, {unit, flag});
}

void AdmobModule::createAdViewBottom(const std::string& unit, bool flag, bool) {
    host().callJava(kCreateBottom, {unit, flag});
}

void AdmobModule::createAdViewFromBottom(const std::string& unit, float offset, bool flag, bool) {
    // Converts a height in canvas points, measured from the bottom, to surface pixels measured
    // from the top. On a canvas 1000 points high and a surface of 2000 pixels, an offset of 100
    // gives 2000 * (1 - 0.1) = 1800. An offset of 0 gives the full surface height, its bottom
    // edge.
    const float pixelsFromTop = host().surfaceSize().height * (1 - offset / canvasSize().height);
    host().callJava(kCreateFromBottom, {unit, pixelsFromTop, flag});
}

void AdmobModule::showADView(int index) {
    host().callJava(kShowBanner, {index});
}

void AdmobModule::hideADView(int index) {
    host().callJava(kHideBanner, {index});
}

void AdmobModule::receive(AdNews news) {
    // The enum value is the row number: FailedToLoad is 1 and picks the second row. A new AdNews
    // value needs a row at the same place, or this reads the wrong line or past the end.
    logLine(kNewsLines[static_cast<int>(news)].banner);
}

void AdmobIsModule::initAd(const std::string& unit) {
    host().callJava(kInitInterstitial, {unit});
}

void AdmobIsModule::createAd(const std::string& unit) {
    host().callJava(kCreateInterstitial, {unit});
}

void AdmobIsModule::showAd(int index) {
    host().callJava(kShowInterstitial, {index});
}

void AdmobIsModule::receive(AdNews news) {
    logLine(kNewsLines[static_cast<int>(news)].interstitial);
}

}  // namespace game
