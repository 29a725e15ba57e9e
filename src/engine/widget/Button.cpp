/*
 * Turns a finger's touch into a highlight and reports to one listener, and draws the picture that
 * suits the state, with the title on top. A touch starts only on an enabled button; moving updates
 * the highlight, and lifting or cancelling both end in the same release. The title is not a child
 * node, so the button draws it itself.
 */
#include "engine/widget/Button.h"

#include "engine/graphics/Painter.h"

namespace engine {
namespace {

Colour greyed(Colour c) {
    return {scaledChannel(c.r, kGrey.r), scaledChannel(c.g, kGrey.g), scaledChannel(c.b, kGrey.b), c.a};
}

}  // namespace

Button::Button(Pictures pictures) : pictures_(std::move(pictures)) {
    setSize(pictures_.normal.size);
    setSwallowsTouches(true);
}

void Button::setSwallowsTouches(bool swallows) {
    // The constructor comes through here to hook up its handlers. They call touchBegan and
    // touchMoved when a touch arrives, so overrides in a subclass are reached.
    listenToTouches({.began = [this](Vec2 point) { return touchBegan(point); },
                     .moved = [this](Vec2 point) { touchMoved(point); },
                     .ended = [this](Vec2 point) { release(enabled_ && isHitBy(point)); },
                     .cancelled = [this] { release(false); },
                     .swallows = swallows});
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A touch may still be under way. Its moves keep the highlight off, and its end is reported as
    // cancelled.
    if (!enabled) highlighted_ = false;
}

void Button::setTitle(std::string_view text, TextStyle style, Colour colour) {
    title_ = Label::create(text, std::move(style));
    title_->setTint(colour);
    // Centred once, on the size the button has now.
    title_->setPosition(size().centre());
}

bool Button::touchBegan(Vec2 point) {
    if (!enabled_ || !isHitBy(point)) return false;
    highlighted_ = true;
    report(TouchPhase::Began);
    return true;
}

void Button::touchMoved(Vec2 point) {
    highlighted_ = enabled_ && isHitBy(point);
    report(TouchPhase::Moved);
}

void Button::release(bool onButton) {
    // Cleared first, so the listener already finds the button at rest.
    highlighted_ = false;
    report(onButton ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::report(TouchPhase phase) {
    // A copy, since the listener may replace itself.
    if (const auto listener = listener_) listener(phase);
}

void Button::draw(Painter& painter, const Pen& pen) {
    const Vec2 centre = size().centre();
    const float zoom = highlighted_ ? pressedScale_ : 1;
    Pen look = pen.through(Transform::placing(centre, centre, {zoom, zoom}, 0));

    const Picture* picture = &pictures_.normal;
    // A button that is enabled but not bright never shows its pressed picture, though it still
    // zooms.
    if (enabled_ && bright_) {
        if (highlighted_ && pictures_.pressed) picture = &pictures_.pressed;
    } else if (pictures_.disabled) {
        picture = &pictures_.disabled;
    } else {
        look.colour = greyed(look.colour);
    }
    // Pictures of another size stay centred: one of 80 by 30 on a button of 100 by 40 starts at
    // (10, 5).
    const Vec2 corner = centre - picture->size.centre();
    painter.draw(*picture, {corner.x, corner.y, picture->size.width, picture->size.height}, look);

    if (title_ && title_->isVisible()) {
        // The title follows the zoom but takes only the alpha of the incoming pen, so greying the
        // picture leaves its colour alone.
        title_->draw(painter, {look.toPixels * title_->toParent(), title_->tint().withAlpha(pen.colour.a)});
    }
}

MenuItem& PictureMenu::addItem(Picture normal, Picture pressed, Vec2 position, std::function<void()> chosen) {
    MenuItem& item = add(make<MenuItem>(Button::Pictures{std::move(normal), std::move(pressed)}));
    item.setPosition(position);
    item.setTouchListener([chosen = std::move(chosen)](TouchPhase phase) {
        if (phase == TouchPhase::Ended) chosen();
    });
    return item;
}

}  // namespace engine
