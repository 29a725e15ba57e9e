/*
 * Passes the text and picture name to the activity's method for each service. Neither launch
 * returns a result; that arrives later through receivePostEnd().
 */
#include "game/platform/social/SNSModule.h"

#include "game/Prelude.h"
#include "game/platform/AppActivity.h"

namespace game {
namespace {

constexpr JavaMethod kTwitter{kAppActivity, "launchTwitter", "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JavaMethod kWeibo{kAppActivity, "launchWeibo", "(Ljava/lang/String;Ljava/lang/String;)V"};

}  // namespace

void SNSModule::launchTwitter(const std::string& text, const std::string& image) {
    host().callJava(kTwitter, {text, image});
}

void SNSModule::launchWeibo(const std::string& text, const std::string& image) {
    host().callJava(kWeibo, {text, image});
}

void SNSModule::receivePostEnd(bool posted) {
    logLine(posted ? "SNSModele:Twitter投稿完了[Loomkit側]" : "SNSModele:Twitter投稿失敗[Loomkit側]");
    // The flag is captured by value, since the caller has returned by the time listeners run on
    // the engine's side.
    Engine::handOver([posted] { post(kCompletedEvent, posted); });
}

}  // namespace game
