/*
 * Pops a heart out of the character's head and either lets it rest a while or, as an effect, sends
 * it on to the gauge by itself. startPop() leads through land() to swaying under a hide timer,
 * which startRise() or hideTimer() ends; startPopRiseEffect() sets effect_, which makes land()
 * arrange the rise. Both ways end in reset(), ready for another pop.
 */
#include "game/main/hearts/Heart.h"

#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kSprite{.z = 10, .tag = 0};
constexpr int kOpacity = 200;
constexpr float kHeadHeight = 397;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopHeight = 100;
constexpr float kEffectRestSeconds = 0.1f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kSwayReach = 10;
constexpr std::string_view kHideTimer = "hideTimer";

Vec2 startPoint() {
    return fromCentre(CHARA_MINI_POS_X_CENTER_GAP, CHARA_MINI_POS_Y + kHeadHeight);
}

Vec2 gaugePoint() {
    return fromCentre(-287, 532);
}

Vec2 randomLandingPoint(bool left) {
    const float distance = grd().randomFloatAtOnce(100, 265);
    return fromCentre(CHARA_MINI_POS_X_CENTER_GAP + (left ? -distance : distance),
                      grd().randomFloatAtOnce(-98, 342));
}

Vec2 randomSway() {
    const auto offset = [] { return grd().randomFloatAtOnce(-kSwayReach, kSwayReach); };
    return {offset(), offset()};
}

}  // namespace

void Heart::init(bool like) {
    createChara(like);
    hide();
}

void Heart::createChara(bool like) {
    setChara(*this, like ? "esa_like" : "esa_hate", ANIME_NUM_HEART,
             {.position = startPoint(), .slot = kSprite, .secondsEach = 0.3f});
    sprite().setOpacity(kOpacity);
}

void Heart::reset() {
    status_ = Status::Idle;
    sprite().setPosition(startPoint());
}

void Heart::startPop(bool left) {
    status_ = Status::Popping;
    pop(left);
}

void Heart::startPopRiseEffect(bool left) {
    // reset() leaves this set, so later rises of the same heart post no points either.
    effect_ = true;
    pop(left);
}

void Heart::pop(bool left) {
    stopAction();
    landingPoint_ = randomLandingPoint(left);
    sprite().setPosition(startPoint());
    show();
    sprite().run(sequence(jumpTo(kPopSeconds, landingPoint_, kPopHeight), call([this] { land(); })));
}

void Heart::land() {
    if (effect_) {
        sprite().runAfter(kEffectRestSeconds, [this] { startRise(); });
    } else {
        status_ = Status::Resting;
        startAction();
    }
    gam().seEmoDrop();
}

void Heart::startAction() {
    setYuraYura();
    scheduleOnce(kHideTimer, SEC_HEART_DELETE, [this] { hideTimer(); });
}

void Heart::stopAction() {
    // Without this the timer could still fire during a rise, and would hide and reset the heart
    // halfway.
    cancelSchedule(kHideTimer);
    sprite().stopActions();
}

void Heart::setYuraYura() {
    const float seconds = grd().randomFloatAtOnce(0.5f, 1.0f);
    // The two random points are drawn once, when the sequence is built, so each round repeats
    // them. Ending on landingPoint_ keeps the heart from drifting.
    sprite().run(
        forever(sequence(moveTo(seconds, landingPoint_ + randomSway()),
                         moveTo(seconds, landingPoint_ + randomSway()), moveTo(seconds, landingPoint_))));
}

void Heart::hideTimer() {
    stopAction();
    hide();
    reset();
}

void Heart::startRise() {
    stopAction();
    status_ = Status::Rising;
    sprite().run(
        sequence(easeOut(moveTo(kRiseSeconds, gaugePoint()), 2.0f), vanish(), call([this] { endRise(); })));
}

void Heart::endRise() {
    reset();
    // Points count on arrival at the gauge, so a heart that hideTimer() removes brings none.
    if (!effect_) post(CUSTOM_EVENT_EMO_COUNTER_UPDOWN, HEART_EMO_POINT);
}

}  // namespace game
