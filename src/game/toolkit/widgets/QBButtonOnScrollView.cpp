#include "game/toolkit/widgets/QBButtonOnScrollView.h"

#include <cmath>

namespace game {
namespace {

constexpr float kLongestWander = 50;  // Along either axis.

}  // namespace

bool QBButtonOnScrollView::touchBegan(Vec2 point) {
    touchStart_ = point;
    return Button::touchBegan(point);
}

void QBButtonOnScrollView::touchMoved(Vec2 point) {
    Button::touchMoved(point);
    const Vec2 moved = point - touchStart_;
    if (std::abs(moved.x) > kLongestWander || std::abs(moved.y) > kLongestWander) touchCancel();
}

// For this button alone: the view beneath goes on scrolling.
void QBButtonOnScrollView::touchCancel() {
    Engine::current().input().cancelTouchFor(*this);
}

}  // namespace game
