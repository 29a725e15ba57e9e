// What scroll and page views share: a clipped window whose content follows a finger along one axis.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DragView : public Node {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis() const { return axis_; }
    // What moves. Children of the view itself stay where they are.
    Node& content() const { return content_; }

protected:
    DragView(Size size, Axis axis);

    void setAxis(Axis axis) { axis_ = axis; }
    float along(Vec2 v) const { return axis_ == Axis::Horizontal ? v.x : v.y; }
    bool isDragging() const { return grip_ == Grip::Dragging; }

    // A finger that lands on moving content catches it, and presses nothing.
    virtual bool isMoving() const = 0;
    virtual void dragged(float distance) = 0;
    // In points a second.
    virtual void released(float velocity) = 0;
    // Every frame, unless a finger is dragging.
    virtual void coast(float seconds) = 0;

private:
    enum class Grip { None, Resting, Dragging };

    bool touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded();
    void startDragging();
    void advance(float seconds);

    Axis axis_;
    Node& content_;
    Grip grip_ = Grip::None;
    float finger_ = 0;
    float movedThisFrame_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
