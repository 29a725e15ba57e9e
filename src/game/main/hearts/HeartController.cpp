/*
 * Fills three pools of hearts in the constructor and from then on only moves those hearts between
 * states. Three custom events and the screen's taps drive it: one event pops an idle normal heart,
 * the other two send effect hearts from the pool that the drink's kind selects, and a tap lets a
 * resting heart rise. A heart's own status decides whether it may be popped or tapped.
 */
#include "game/main/hearts/HeartController.h"

#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kHeart{.z = 10};
constexpr int kEffectHearts = 8;

}  // namespace

HeartController::HeartController() {
    listen(CUSTOM_EVENT_HEART_SHOW, [this] { pop(); });
    listen(CUSTOM_EVENT_HEART_EFFECT_HIGH, [this](const Value& like) { popRiseEffectHigh(like.asBool()); });
    listen(CUSTOM_EVENT_HEART_EFFECT_LOW, [this](const Value& like) { popRiseEffectLow(like.asBool()); });
    initHeart();
    initLeft();
    setSE();
}

void HeartController::initHeart() {
    const auto fill = [this](Hearts& hearts, int count, bool like) {
        for (int i = 0; i < count; ++i) hearts.push_back(&createHeart(like));
    };
    fill(normal_, MAX_HEART, true);
    fill(likeEffect_, kEffectHearts, true);
    fill(hateEffect_, kEffectHearts, false);
}

Heart& HeartController::createHeart(bool like) {
    Heart& heart = add(Heart::create(), kHeart);
    heart.init(like);
    return heart;
}

// pop() flips the side before using it, so the first heart lands opposite to this toss.
void HeartController::initLeft() {
    left_ = grd().randomBernoulliAtOnce(0.5f);
}

void HeartController::pop() {
    const auto idle = std::ranges::find(normal_, Heart::Status::Idle, &Heart::getStatus);
    if (idle == normal_.end()) return logLine("[ロジックエラー]出現可能なハートが見つからない");
    repleceLeft();
    (*idle)->startPop(left_);
    logLine("既存ハート出現");
}

bool HeartController::checkTapAndRise(Vec2 point) {
    const auto touched = std::ranges::find_if(normal_, [point](const Heart* heart) {
        return heart->getStatus() == Heart::Status::Resting && heart->isTap(point, 0);
    });
    if (touched == normal_.end()) return false;
    (*touched)->startRise();
    return true;
}

void HeartController::popRiseEffectHigh(bool like) {
    bool left = true;
    // std::exchange hands over the old side and stores its opposite, so eight hearts go left,
    // right, left and so on, four to each side.
    for (Heart* heart : effectHearts(like)) heart->startPopRiseEffect(std::exchange(left, !left));
}

void HeartController::popRiseEffectLow(bool like) {
    effectHearts(like).front()->startPopRiseEffect(false);
}

}  // namespace game
