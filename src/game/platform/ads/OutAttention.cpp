#include "game/platform/ads/OutAttention.h"

#include "game/toolkit/QBUI.h"

namespace game {
namespace {

constexpr Slot kMark{.z = 1, .tag = 10};
constexpr Vec2 kFromBottomCentre{233, 217};
constexpr Vec2 kLift{0, 15};
constexpr float kMoveSeconds = 0.5f;

// A plain move would overwrite the one running beside it; this one adds its own way to that one's.
Tween alsoMoveTo(float seconds, Vec2 target) {
    Tween move = moveTo(seconds, target);
    move.write = [target](Node& node, Vec2 start, float progress) {
        node.setPosition(node.position() + (target - start) * progress);
    };
    return move;
}

}  // namespace

void OutAttention::initAttention() {
    basePosition_ = Vec2{canvasCentre().x, 0} + kFromBottomCentre;
    mark_ = &add(QBUI::createSprite("main_ui_attention.png", basePosition_), kMark);
}

void OutAttention::show() {
    mark_->setVisible(true);
    startAnime();
}

void OutAttention::hide() {
    mark_->setVisible(false);
    stopAnime();
}

// Each round begins at one of the two ends, so the move to the other end carries the mark.
void OutAttention::startAnime() {
    stopAnime();
    mark_->run(forever(
        together(moveTo(kMoveSeconds, basePosition_ + kLift), alsoMoveTo(kMoveSeconds, basePosition_))));
}

void OutAttention::stopAnime() {
    mark_->stopActions();
    mark_->setPosition(basePosition_);
}

}  // namespace game
