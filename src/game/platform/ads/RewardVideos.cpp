/*
 * Starts reward videos on two networks and reports how each one ended as an event. showMovie
 * stores the event's name and then calls Java; when the video is over, receiveEnd logs the result
 * and hands the posting to the engine's thread. Each network has its own stored name, so a video
 * on one does not disturb the other's.
 */
#include "game/platform/ads/RewardVideos.h"

#include "game/Prelude.h"

namespace game {
namespace {

constexpr std::string_view kAdstir = "com/adstir/AdstirModule/AdstirVideoModule";
constexpr JavaMethod kAdstirInit{kAdstir, "init", "(Ljava/lang/String;I)V"};
constexpr JavaMethod kAdstirShow{kAdstir, "showMovie", "()V"};
constexpr JavaMethod kAdstirCheck{kAdstir, "checkShowMovie", "()Z"};

constexpr std::string_view kUnityAds = "com/unityads/UnityAdsModule/UnityAdsModule";
constexpr JavaMethod kUnityAdsInit{kUnityAds, "init", "(Ljava/lang/String;)V"};
constexpr JavaMethod kUnityAdsShow{kUnityAds, "showMovie", "()V"};
constexpr JavaMethod kUnityAdsHide{kUnityAds, "hideMovie", "()V"};
constexpr JavaMethod kUnityAdsCheck{kUnityAds, "checkShowMovie", "()Z"};

// The event of each network's latest video. Only the engine's thread reads or writes them.
std::string _sAdstirVideoCallback;
std::string _sCallback;

// Takes a pointer so that the name is read only when the engine's thread runs the task, not on the
// thread that reports the end. The pointed-to string must therefore outlive the task, as the two
// file-level strings do.
void handOverEnd(const std::string* event, bool watched) {
    // A copy, since a listener may ask for the next video.
    Engine::handOver([event, watched] { post(std::string(*event), watched); });
}

}  // namespace

void AdstirVideoModule::init(const std::string& media, int spot) {
    host().callJava(kAdstirInit, {media, spot});
}

void AdstirVideoModule::showMovie(std::string event) {
    // Stored before the Java call, so the name is in place whenever the end is reported. A second
    // request replaces it, and an end handed over later posts the newer name.
    _sAdstirVideoCallback = std::move(event);
    host().callJava(kAdstirShow, {});
}

bool AdstirVideoModule::checkShowMovie() {
    // The Java method returns a boolean, the Z in its signature, which is unpacked from the call's
    // result.
    return host().callJava(kAdstirCheck, {}).value.asBool();
}

void AdstirVideoModule::receiveEnd(bool watched) {
    logLine(watched ? "AdstirVideoModule:動画視聴完了[Loomkit側]"
                    : "AdstirVideoModule:動画視聴キャンセル[Loomkit側]");
    handOverEnd(&_sAdstirVideoCallback, watched);
}

void UnityAdsModule::init(const std::string& gameId) {
    host().callJava(kUnityAdsInit, {gameId});
}

void UnityAdsModule::showMovie(std::string event) {
    _sCallback = std::move(event);
    host().callJava(kUnityAdsShow, {});
}

void UnityAdsModule::hideMovie() {
    host().callJava(kUnityAdsHide, {});
}

bool UnityAdsModule::checkShowMovie() {
    return host().callJava(kUnityAdsCheck, {}).value.asBool();
}

void UnityAdsModule::receiveEnd(bool watched) {
    logLine(watched ? "UnityAdsModule:動画視聴完了[Loomkit側]"
                    : "UnityAdsModule:動画視聴キャンセル[Loomkit側]");
    handOverEnd(&_sCallback, watched);
}

// Drops both names, so an end that arrives afterwards no longer posts the event that was asked
// for. Like showMovie, it writes the strings directly and belongs on the engine's thread.
void forgetRequestedVideos() {
    _sAdstirVideoCallback.clear();
    _sCallback.clear();
}

}  // namespace game
