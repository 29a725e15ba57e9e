/*
 * Forwards each advertisement request to the module of the network that serves it. Videos go to
 * Adstir or UnityAds by a language test that is repeated on each call, while banners and
 * interstitials have separate calls for Admob and Adstir. initAd sets up the video network and
 * then the Admob formats; the Adstir banner is set up only through initAdstirBanner.
 */
#include "game/platform/ads/AdController.h"

#include "game/data/Constants.h"
#include "game/data/Localisation.h"
#include "game/platform/ads/Admob.h"
#include "game/platform/ads/Adstir.h"
#include "game/platform/ads/RewardVideos.h"

namespace game {
namespace {

constexpr const char* kBannerUnit =
    DEBUG_ADMOB_TEST_ID_USE ? AD_ADMOB_BANNER_TEST_ID : AD_ADMOB_BANNER_UNIT_ID01;
constexpr const char* kInterstitialUnit =
    DEBUG_ADMOB_TEST_ID_USE ? AD_ADMOB_IS_TEST_ID : AD_ADMOB_IS_UNIT_ID01;
constexpr int kAdstirBanners = 1;

// Setup, showing and checking all ask this one question, so a request reaches the network that was
// set up as long as the answer stays the same.
bool videosComeFromAdstir() {
    return getLocaLizedLanguage() == LOCALIZE_LANG::Japanese;
}

}  // namespace

void AdController::initAdPre() {
    if (videosComeFromAdstir()) AdstirVideoModule::preLoad(AD_ADSTIR_MEDIA_ID, AD_ADSTIR_MOVIE_SPOT_ID);
}

void AdController::initAd() {
    if (videosComeFromAdstir()) {
        AdstirVideoModule::init(AD_ADSTIR_MEDIA_ID, AD_ADSTIR_MOVIE_SPOT_ID);
    } else {
        UnityAdsModule::init(UNITYADS_GAME_ID);
    }
    // With this switch on, neither Admob format is created, which is why the show and hide calls
    // below test it too. Videos are set up before it and stay available.
    if (DEBUG_AD_BANNER_INST_OFF) return;
    initAdmobBanner();
    initAdmobInterStitial();
}

void AdController::initAdmobBanner() {
    AdmobModule::createAdViewBottom(kBannerUnit, true, false);
    // Creating the banner is followed at once by hiding it, so it waits for showBannerAd(0).
    AdmobModule::hideADView(0);
}

void AdController::showBannerAd(int index) {
    if (!DEBUG_AD_BANNER_INST_OFF) AdmobModule::showADView(index);
}

void AdController::hideBannerAd(int index) {
    if (!DEBUG_AD_BANNER_INST_OFF) AdmobModule::hideADView(index);
}

void AdController::initAdmobInterStitial() {
    AdmobIsModule::initAd(kInterstitialUnit);
}

void AdController::showInterStitial(int) {
    if (!DEBUG_AD_BANNER_INST_OFF) AdmobIsModule::showAd(0);
}

void AdController::showMovie(std::string event) {
    if (videosComeFromAdstir()) {
        AdstirVideoModule::showMovie(std::move(event));
    } else {
        UnityAdsModule::showMovie(std::move(event));
    }
}

bool AdController::checkShowMovie() {
    return videosComeFromAdstir() ? AdstirVideoModule::checkShowMovie() : UnityAdsModule::checkShowMovie();
}

void AdController::initAdstirBanner() {
    AdstirBanner::createAdViewBottom(AD_ADSTIR_MEDIA_ID, AD_ADSTIR_BANNER01_SPOT_ID);
}

void AdController::showAdstirBanner(int index) {
    // Banners count from 0, so with one banner index 0 goes through and index 1 is ignored.
    if (index < kAdstirBanners) AdstirBanner::showAdViewBottom(index);
}

void AdController::hideAdstirBanner(int index) {
    if (index < kAdstirBanners) AdstirBanner::hideAdViewBottom(index);
}

}  // namespace game
