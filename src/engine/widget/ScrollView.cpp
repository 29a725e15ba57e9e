/*
 * Shows one stretch of taller content and moves it by drag, glide or call. All of these go through
 * scrollTo, which clamps the distance, places the content and wakes the bar. A flick leaves its
 * speed in velocity_, which coast spends frame by frame; once that is used up, coast counts the
 * rest and fades the bar.
 */
#include "engine/widget/ScrollView.h"

#include "engine/graphics/Painter.h"

namespace engine {
namespace {

constexpr float kFriction = 3.0f;  // The glide slows by a factor e in 1 / kFriction seconds.
constexpr float kRestingSpeed = 8;
// Above kRestingSpeed, so the last stretch of a glide, from 120 down to 8, still moves the content
// while isMoving is already false.
constexpr float kCatchableSpeed = 120;

constexpr Colour kBarColour{44, 29, 94, 110};
constexpr float kBarWidth = 8;
constexpr float kBarInset = 28;
constexpr float kBarLingerSeconds = 1.2f;
constexpr float kBarFadeSeconds = 0.3f;

}  // namespace

ScrollView::ScrollView(Size size)
    : DragView(size, Axis::Vertical), bar_(add(ColourLayer::create(kBarColour), 1)) {
    setContentHeight(size.height);
}

void ScrollView::setContentHeight(float height) {
    content().setSize({size().width, height});
    scrollTo(0);
}

void ScrollView::scrollTo(float distanceFromTop) {
    scrolled_ = std::clamp(distanceFromTop, 0.0f, range());
    // Positions count upwards from the bottom: 300 of content in a view of 100 sits at -200 when
    // at its top and at 0 when at its end.
    content().setPosition({0, size().height - content().size().height + scrolled_});

    restingSeconds_ = 0;
    bar_.setOpacity(kBarColour.a);
    bar_.setVisible(range() > 0);
    // Content that fits has a range of 0, by which the bar's position below would divide.
    if (!bar_.isVisible()) return;
    const float track = size().height - 2 * kBarInset;
    const float length = track * size().height / content().size().height;
    bar_.setSize({kBarWidth, length});
    bar_.setPosition(
        {size().width - kBarInset - kBarWidth, kBarInset + (track - length) * (1 - scrolled_ / range())});
}

bool ScrollView::isMoving() const {
    return std::abs(velocity_) > kCatchableSpeed;
}

void ScrollView::dragged(float distance) {
    scrollTo(scrolled_ + distance);
}

void ScrollView::coast(float seconds) {
    if (std::abs(velocity_) > kRestingSpeed) {
        const float wanted = scrolled_ + velocity_ * seconds;
        scrollTo(wanted);
        // Any difference means that scrollTo clamped the distance, so an end was reached and the
        // glide is over.
        velocity_ = scrolled_ == wanted ? velocity_ * std::exp(-kFriction * seconds) : 0;
    } else if (!barAlwaysShown_) {
        restingSeconds_ += seconds;
        const float faded = std::clamp((restingSeconds_ - kBarLingerSeconds) / kBarFadeSeconds, 0.0f, 1.0f);
        bar_.setOpacity(int(kBarColour.a * (1 - faded)));
    }
}

void ScrollView::draw(Painter& painter, const Pen& pen) {
    painter.fill(Rect::of(size()), {pen.toPixels, background_});
}

}  // namespace engine
