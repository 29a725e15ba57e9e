/*
 * Drives a picture through its phases from one per-frame update, which moves it, times its stay
 * and finally removes the node. A tap only changes the phase and opens the offer; the same update
 * then slides the picture out.
 */
#include "game/platform/publisher/VynADVideoBTN.h"

#include "game/platform/publisher/Vynmanager.h"

namespace game {
namespace {

constexpr int kPictureZ = 9999;
constexpr float kPointsPerSecond = 90;

}  // namespace

VynADVideoBTN::VynADVideoBTN(SideButtonVisit visit)
    : visit_(visit), picture_(add(Sprite::create(textures().file("Vynres/VynADBTN.png")), kPictureZ)) {
    slide(0);
    scheduleEveryFrame("update", [this](float seconds) { Vyn_Update(seconds); });
    listenToTouches({.ended = [this](Vec2 point) { touchEnded(point); }, .swallows = false});
}

void VynADVideoBTN::Vyn_Update(float seconds) {
    const float step = kPointsPerSecond * seconds;
    if (phase_ == Phase::SlidingIn) {
        slide(step);
        if (slidIn_ >= picture_.size().width) phase_ = Phase::Staying;
    } else if (phase_ == Phase::Staying && stayed_ < visit_.staySeconds) {
        stayed_ += seconds;
    } else if (slidIn_ > 0) {
        slide(-step);
    } else {
        // Only a visit that ends without a tap restarts the side button's wait here.
        if (phase_ != Phase::Tapped) Vynmanager::getInstance().reStartCD();
        removeFromParent();
    }
}

void VynADVideoBTN::slide(float inwards) {
    const float width = picture_.size().width;
    // The clamp makes both ends exact. With a width of 200, 0 puts x at canvas width + 100, and
    // 200 at canvas width - 100.
    slidIn_ = std::clamp(slidIn_ + inwards, 0.0f, width);
    picture_.setPosition({canvasSize().width + width / 2 - slidIn_, visit_.y});
}

void VynADVideoBTN::touchEnded(Vec2 point) {
    if (!visit_.takesTouches || phase_ == Phase::Tapped || !picture_.isHitBy(point)) return;
    phase_ = Phase::Tapped;
    Vynmanager::getInstance().CreatADVideoLayer();
}

}  // namespace game
