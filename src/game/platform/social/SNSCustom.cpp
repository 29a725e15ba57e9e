/*
 * Chooses the text and picture of a post and launches it through SNSModule, on Weibo or on
 * Twitter. The name of the event to answer with waits in the one shared instance, whose
 * constructor subscribes to SNSModule's completion event; when the result arrives, it is posted
 * again under that name. Only one name is held, so a post begun before the last has ended takes
 * over its answer.
 */
#include "game/platform/social/SNSCustom.h"

#include "game/data/Localisation.h"
#include "game/data/Placeholder.h"
#include "game/platform/social/SNSModule.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kShadow{.z = 9999, .tag = 111111};
constexpr Colour kShadowColour = kBlack.withAlpha(150);
constexpr int kStrokesImage = 99;
constexpr int kDigitsInGroup = 3;

std::unique_ptr<SNSCustom> instance;

// Two digits: strokes give "99"; a general post with number 3 gives "03", or "01" while
// SNS_IMAGE_RIMITDD_01 is set.
std::string imageStem(SNSCustom::PostType type, int number) {
    if (type != SNSCustom::PostType::General) return formatted("%02d", kStrokesImage);
    return formatted("%02d", SNS_IMAGE_RIMITDD_01 ? 1 : number);
}

}  // namespace

SNSCustom& SNSCustom::sharedModule() {
    if (!instance) instance = std::make_unique<SNSCustom>();
    return *instance;
}

void SNSCustom::release() {
    instance.reset();
}

SNSCustom::SNSCustom()
    : completions_(Engine::current().events().subscribe(
          SNSModule::kCompletedEvent,
          [this](const Value& posted) { callbackPostTwitterCompleted(posted); })) {}

void SNSCustom::postTwitter(PostType type, std::string completionEvent, int imageNumber) {
    // This also makes the instance if there is none, so the subscription stands before the post is
    // launched.
    sharedModule().completionEvent_ = std::move(completionEvent);
    const std::string image = imageStem(type, imageNumber);
    if (postsGoToWeibo()) {
        SNSModule::launchWeibo(makeText(type), image);
    } else {
        // Twitter is given the full file name, Weibo only the stem.
        SNSModule::launchTwitter(makeText(type), image + ".png");
    }
}

std::string SNSCustom::makeText(PostType type) {
    if (type == PostType::General) return text(KEY_TEXT::PostGeneral);
    const int strokes = gdm().getNadeNadeCount();
    return fillPlaceholder(text(KEY_TEXT::PostStrokes, strokes),
                           QBUtil::convertCommaSeparatedNumber(strokes, kDigitsInGroup));
}

// With an empty event name the result goes no further.
void SNSCustom::callbackPostTwitterCompleted(const Value& posted) const {
    // A copy, since a listener may begin the next post.
    if (const std::string event = completionEvent_; !event.empty()) post(event, posted.asBool());
}

void SNSCustom::showShadow() {
    Scene* const scene = scenes().running();
    if (scene && !scene->child(kShadow.tag)) scene->add(QBUI::createColorLayerFull(kShadowColour), kShadow);
}

void SNSCustom::hideShadow() {
    if (Scene* const scene = scenes().running()) scene->removeChild(kShadow.tag);
}

}  // namespace game
