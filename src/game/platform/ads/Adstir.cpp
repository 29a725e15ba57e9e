/*
 * Passes banner and interstitial requests to two Java classes of the host, one for each format. An
 * advertisement is named by a media string and a spot number when it is set up, and by an index
 * alone when it is shown or hidden.
 */
#include "game/platform/ads/Adstir.h"

#include "game/Prelude.h"

namespace game {
namespace {

constexpr std::string_view kBanner = "com/adstir/AdstirModule/AdstirBannerModule";
// The signature takes a string and an int, so the media comes first and the spot second in the
// call.
constexpr JavaMethod kCreateBanner{kBanner, "createAdViewBottom", "(Ljava/lang/String;I)V"};
constexpr JavaMethod kShowBanner{kBanner, "showAdViewBottom", "(I)V"};
constexpr JavaMethod kHideBanner{kBanner, "hideAdViewBottom", "(I)V"};

constexpr std::string_view kInterstitial = "com/adstir/AdstirModule/AdstirIsModule";
constexpr JavaMethod kInitInterstitial{kInterstitial, "initIs", "(Ljava/lang/String;I)V"};
constexpr JavaMethod kShowInterstitial{kInterstitial, "showIS", "(I)V"};

}  // namespace

void AdstirBanner::createAdViewBottom(const std::string& media, int spot) {
    host().callJava(kCreateBanner, {media, spot});
}

void AdstirBanner::showAdViewBottom(int index) {
    host().callJava(kShowBanner, {index});
}

void AdstirBanner::hideAdViewBottom(int index) {
    host().callJava(kHideBanner, {index});
}

void AdstirIs::init(const std::string& media, int spot) {
    host().callJava(kInitInterstitial, {media, spot});
}

void AdstirIs::showIS(int index) {
    host().callJava(kShowInterstitial, {index});
}

}  // namespace game
