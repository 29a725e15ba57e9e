/*
 * Turns a touch on a sloped gauge into a level. A touch is claimed by checkTap(), followed by
 * moveArrow() if it began near the arrow, and settled by checkTapEnd(), which picks the level and
 * snaps the arrow to its exact place. tapPoint_ carries the latest position between these steps,
 * while level_ changes only at the end.
 */
#include "game/shell/SettingSlider.h"

#include "game/toolkit/QBUI.h"
#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

constexpr Slot kGauge{.z = 10, .tag = 0};
constexpr Slot kArrow{.z = 20, .tag = 1};

constexpr float kLength = 368;
constexpr float kRise = 24;

}  // namespace

void SettingSlider::init(std::string_view gauge, std::string_view arrow, Vec2 base, int levelCount,
                         int level) {
    // Set before the pictures are made, as initArrow() places the arrow by base_.
    base_ = base;
    levelCount_ = levelCount;
    level_ = level;
    initTouch();
    initGauge(gauge);
    initArrow(arrow);
    setArrowNowLevelPos();
}

void SettingSlider::initTouch() {
    // Touches are not swallowed, so each row sees them and decides for itself. A cancelled one
    // puts the arrow back at level_ and tells nobody.
    listenToTouches({.began = [this](Vec2 point) { return checkTap(getAdjustParentPoint(point)); },
                     .moved = [this](Vec2 point) { moveArrow(getAdjustParentPoint(point)); },
                     .ended = [this](Vec2) { checkTapEnd(); },
                     .cancelled = [this] { setArrowNowLevelPos(); },
                     .swallows = false});
}

void SettingSlider::initGauge(std::string_view picture) {
    gauge_ = &add(QBUI::createSprite(picture, base_, anchor::kLeft), kGauge);
}

void SettingSlider::initArrow(std::string_view picture) {
    arrow_ = &add(QBUI::createSprite(picture, onSlope(base_.x), anchor::kBottom), kArrow);
}

// The slope falls from 24 above the base at the left end to 0 at the right: halfway, 184 along, it
// adds 12. An x beyond either end is held to that end.
Vec2 SettingSlider::onSlope(float x) const {
    const float along = std::clamp(x - base_.x, 0.0f, kLength);
    return base_ + Vec2{along, (kLength - along) / kLength * kRise};
}

// Three levels stand 184 apart: level 2 at 0, level 1 at 184, level 0 at 368. One level would
// divide by zero.
Vec2 SettingSlider::levelToPoint(int level) const {
    return onSlope(base_.x + kLength - float(level) * kLength / float(levelCount_ - 1));
}

int SettingSlider::tapPointToLevel(Vec2 point) const {
    // The gauge is cut into equal zones, one for each level. With three, each is about 122.7 wide,
    // so 200 along is zone 1, level 1. The far end, 368, gives zone 3, which the clamp brings back
    // to level 0.
    const int zone = int((point.x - base_.x) / (kLength / float(levelCount_)));
    return std::clamp(levelCount_ - 1 - zone, 0, levelCount_ - 1);
}

bool SettingSlider::isTapGauge(Vec2 point) const {
    return QBUtil::getRectWithSprite(*gauge_).contains(point);
}

// The arrow is smaller than a fingertip, so it answers for its own size again on every side.
bool SettingSlider::isTapArrow(Vec2 point) const {
    const Rect box = arrow_->boxInParent();
    return Rect{box.x - box.width, box.y - box.height, 3 * box.width, 3 * box.height}.contains(point);
}

// An arrow's reach overlaps the row above, and one finger must not set two levels: the nearer row gets it.
bool SettingSlider::belongsToAnotherRow(Vec2 point) const {
    const auto distance = [point](const SettingSlider& row) {
        return std::abs(point.y - row.onSlope(point.x).y);
    };
    return std::ranges::any_of(parent()->children(), [&](const Handle<Node>& sibling) {
        const auto* row = dynamic_cast<const SettingSlider*>(sibling.get());
        // The strict comparison keeps a row from yielding to itself.
        return row && row->reaches(point) && distance(*row) < distance(*this);
    });
}

bool SettingSlider::checkTap(Vec2 point) {
    if (!reaches(point) || belongsToAnotherRow(point)) return false;
    tapPoint_ = point;
    // A touch on the gauge away from the arrow does not drag; the arrow jumps there when the
    // finger lifts.
    dragging_ = isTapArrow(point);
    return true;
}

void SettingSlider::moveArrow(Vec2 point) {
    if (!dragging_) return;
    tapPoint_ = onSlope(point.x);
    arrow_->setPosition(tapPoint_);
}

void SettingSlider::checkTapEnd() {
    const int chosen = tapPointToLevel(tapPoint_);
    // exchange() stores the new level and returns the old, so lifting on the same level calls no
    // listener.
    if (std::exchange(level_, chosen) != chosen && listener_) listener_(chosen);
    setArrowNowLevelPos();
}

}  // namespace game
