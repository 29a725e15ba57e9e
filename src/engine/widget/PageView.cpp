/*
 * Lays pages side by side in the content and shows a fractional position among them by shifting
 * the content the other way. Dragging changes the shown position, releasing picks a target page,
 * and coasting eases the one towards the other until they meet.
 */
#include "engine/widget/PageView.h"

#include <utility>

namespace engine {
namespace {

constexpr float kFlickSpeed = 700;
constexpr float kSettleRate = 14;  // The distance left shrinks by a factor e in 1 / kSettleRate seconds,
constexpr float kLeastSettleSpeed = 0.25f;  // and by at least this many pages a second.

}  // namespace

Vec2 PageView::pageStep() const {
    return axis() == Axis::Horizontal ? Vec2{size().width, 0} : Vec2{0, -size().height};
}

Node& PageView::addPage() {
    const Vec2 position = pageStep() * float(pageCount());
    Node& page = content().add(Node::create());
    page.setSize(size());
    page.setAnchor(anchor::kBottomLeft);
    page.setPosition(position);
    return page;
}

void PageView::setPageAxis(Axis axis) {
    setAxis(axis);
    for (int i = 0; i < pageCount(); ++i) content().children()[i]->setPosition(pageStep() * float(i));
    setShownPage(shownPage_);
}

void PageView::scrollToPage(int page) {
    // The inner maximum keeps the range valid when there are no pages.
    page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    settling_ = true;
}

void PageView::setShownPage(float page) {
    shownPage_ = std::clamp(page, 0.0f, float(std::max(0, pageCount() - 1)));
    content().setPosition(pageStep() * -shownPage_);
}

bool PageView::scrollPages(float distance) {
    const float before = shownPage_;
    // With pages 300 wide, a drag of -150 moves from page 0 to 0.5. The step's sign makes an
    // upward drag do the same in a column.
    setShownPage(before - distance / along(pageStep()));
    // Counts what really moved, so pulling against an end does not add up to a turn.
    pagesDragged_ += shownPage_ - before;
    return shownPage_ != before;
}

void PageView::dragged(float distance) {
    if (axis() == Axis::Horizontal) {
        dragDirection_ = distance < 0 ? DragDirection::Left : DragDirection::Right;
    } else {
        dragDirection_ = distance < 0 ? DragDirection::Down : DragDirection::Up;
    }
    // Runs after the direction is set, so an override can read it.
    scrollPages(distance);
}

void PageView::released(float velocity) {
    const float pagesDragged = std::exchange(pagesDragged_, 0);
    const float speedOnwards = along(pageStep()) > 0 ? -velocity : velocity;
    if (std::abs(speedOnwards) > kFlickSpeed) {
        // From 1.3, a flick onwards goes to page 2 and a flick back to page 1.
        scrollToPage(int(speedOnwards > 0 ? std::ceil(shownPage_) : std::floor(shownPage_)));
    } else if (std::abs(pagesDragged * along(pageStep())) >= turnThreshold_) {
        scrollToPage(page_ + (pagesDragged > 0 ? 1 : -1));
    } else {
        scrollToPage(page_);
    }
}

void PageView::coast(float seconds) {
    if (!settling_) return;
    const float left = float(page_) - shownPage_;
    // Shrinking by a share alone would never arrive, so a steady part is added. One page away, a
    // frame of 1/60 second moves about 0.21 pages.
    const float step = std::abs(left) * (1 - std::exp(-kSettleRate * seconds)) + kLeastSettleSpeed * seconds;
    settling_ = step < std::abs(left);
    setShownPage(settling_ ? shownPage_ + std::copysign(step, left) : float(page_));
    // Called last, so the listener may start another glide.
    if (!settling_ && settledListener_) settledListener_();
}

}  // namespace engine
