/*
 * Shows a text as a picture painted for the target's resolution. A change of text lays it out
 * again at once, while painting waits for draw, which compares paintedAt_ with the current
 * resolution. Setting paintedAt_ to 0 marks the picture as stale.
 */
#include "engine/text/Label.h"

#include "engine/Engine.h"

namespace engine {

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setOutlinedColours(Colour fill, Colour outline) {
    fill_ = fill;
    outline_ = outline;
    // Colours do not affect the layout, so only the picture is redone.
    paintedAt_ = 0;
}

void Label::layOut() {
    layout_ = typesetter().layOut(text_, style_);
    setSize(layout_.size);
    paintedAt_ = 0;
}

void Label::paint(float pixelsPerPoint) {
    PaintedText text = typesetter().paint(layout_, pixelsPerPoint, fill_, outline_);
    painted_ = text.image.pixels.empty() ? Picture{} : Picture::whole(make<Texture>(std::move(text.image)));
    paintedArea_ = text.area;
    // Set even when nothing was painted, so that a blank text is not painted again on each draw.
    paintedAt_ = pixelsPerPoint;
}

void Label::draw(Painter& painter, const Pen& pen) {
    // Comes first so that a label out of view costs no painting.
    if (!painter.canShow(Rect::of(size()), pen)) return;
    const float resolution = painter.pixelsPerPoint();
    if (paintedAt_ != resolution) paint(resolution);

    Pen own = pen;
    if (pen.toPixels.xAxis == Vec2{resolution, 0}) {
        // Unscaled and upright: lay the glyphs' pixels exactly on the target's, or filtering blurs them.
        const Vec2 corner = pen.toPixels({paintedArea_.x, paintedArea_.maxY()});
        // A corner at (10.3, 20.6) moves the origin by (-0.3, 0.4), onto (10, 21).
        own.toPixels.origin = own.toPixels.origin + Vec2{std::round(corner.x), std::round(corner.y)} - corner;
    }
    painter.draw(painted_, paintedArea_, own);
}

}  // namespace engine
