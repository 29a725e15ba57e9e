/*
 * Follows one finger along an axis and leaves to subclasses what the movement means. A touch rests
 * until it leaves the slop, then drags; on release the subclass gets the velocity, and between
 * drags it coasts. Touches add up the distance, and the frame callback turns it into velocity.
 */
#include "engine/widget/DragView.h"

#include "engine/Engine.h"

namespace engine {
namespace {

// A finger that wobbles less than this is still a tap.
constexpr float kSlop = 14;
// How far back the measured velocity remembers; a finger that pauses before lifting throws nothing.
constexpr float kVelocityMemorySeconds = 0.04f;

}  // namespace

DragView::DragView(Size size, Axis axis) : axis_(axis), content_(add(Node::create())) {
    setSize(size);
    setAnchor(anchor::kBottomLeft);
    setClipsChildren(true);
    content_.setAnchor(anchor::kBottomLeft);
    listenToTouches({.began = [this](Vec2 point) { return touchBegan(point); },
                     .moved = [this](Vec2 point) { touchMoved(point); },
                     .ended = [this](Vec2) { touchEnded(); },
                     .cancelled = [this] { touchEnded(); },
                     .watchesDescendants = true});
    scheduleEveryFrame("drag", [this](float seconds) { advance(seconds); });
}

bool DragView::touchBegan(Vec2 point) {
    if (!isHitBy(point)) return false;
    grip_ = Grip::Resting;
    finger_ = along(fromCanvas(point));
    movedThisFrame_ = velocity_ = 0;
    // Caught content skips the slop, so even a still finger ends in a release and the subclass can
    // settle again.
    if (isMoving()) startDragging();
    return true;
}

void DragView::touchMoved(Vec2 point) {
    const float distance = along(fromCanvas(point)) - finger_;
    // A NaN or infinite distance would stick in the finger's position for the rest of the touch.
    if (!std::isfinite(distance)) return;
    if (grip_ == Grip::Resting && std::abs(distance) > kSlop) startDragging();
    if (!isDragging()) return;
    // The position stays put while resting, so small moves add up: after two of 8 points the
    // distance is 16, and the drag starts with all of it.
    finger_ += distance;
    movedThisFrame_ += distance;
    dragged(distance);
}

void DragView::startDragging() {
    grip_ = Grip::Dragging;
    Engine::current().input().takeOverTouch(*this);
}

void DragView::touchEnded() {
    if (std::exchange(grip_, Grip::None) == Grip::Dragging) released(velocity_);
}

void DragView::advance(float seconds) {
    if (!isDragging()) {
        coast(seconds);
    } else if (seconds > 0) {
        // The weight follows the frame's length, so the smoothing is alike at any frame rate. At
        // 1/60 of a second it is about 0.34.
        const float weight = 1 - std::exp(-seconds / kVelocityMemorySeconds);
        velocity_ = std::lerp(velocity_, std::exchange(movedThisFrame_, 0) / seconds, weight);
    }
}

}  // namespace engine
