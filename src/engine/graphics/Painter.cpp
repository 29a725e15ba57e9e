/*
 * Walks a tree of nodes and turns what they draw into quads, grouped in batches. `begin` must come
 * first, as it sets the mapping and the viewport and empties the lists. `paint` then gathers a
 * visit for each node that can show, with its inherited transform, opacity and clip, puts the
 * visits in order, and has each node draw through its pen. Whatever is filled or drawn ends in
 * addQuad, which applies the current clip and extends the last batch or opens a new one.
 */
#include "engine/graphics/Painter.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// With premultiplied colours, light that covers nothing is added: both kinds share one batch.
Pixel vertexColour(const Pen& pen) {
    Pixel pixel = premultiplied(pen.colour);
    if (pen.additive) pixel.a = 0;
    return pixel;
}

bool covers(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.25f;  // Pixels are sampled at their centres.
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.maxX() >= inner.maxX() - kSlack && outer.maxY() >= inner.maxY() - kSlack;
}

}  // namespace

Transform Painter::mapping(const Rect& area, const Rect& pixels) {
    // The y scale is negative because the canvas counts upwards and the pixels downwards. With an
    // area 100 high on 200 pixels, both from 0, y 0 goes to 200 and y 100 to 0.
    const Vec2 scale{pixels.width / area.width, -pixels.height / area.height};
    return Transform::placing(area.origin(), {pixels.x, pixels.maxY()}, scale, 0);
}

void Painter::begin(const Rect& area, const Rect& pixels) {
    canvasToPixels_ = mapping(area, pixels);
    viewport_ = clip_ = pixels;
    vertices_.clear();
    batches_.clear();
}

void Painter::paint(Node& node) {
    visits_.clear();
    gather(node, canvasToPixels_, Node::kOpaque, viewport_);

    // Nodes of equal globalZ keep the order in which they were gathered; the sort alone would not
    // promise that.
    const auto height = [](const Visit& visit) { return std::pair(visit.node->globalZ(), visit.order); };
    if (!std::ranges::is_sorted(visits_, {}, height)) std::ranges::sort(visits_, {}, height);
    for (const Visit& visit : visits_) {
        clip_ = visit.clip;
        visit.node->draw(*this, visit.pen);
    }
    // Lets a later veil cover the whole viewport, not just the last node's clip.
    clip_ = viewport_;
}

void Painter::gather(Node& node, const Transform& parentToPixels, int inheritedOpacity, const Rect& clip) {
    if (!node.isVisible()) return;
    const Transform toPixels = parentToPixels * node.toParent();
    // Multiplied before it is divided, as dividing first would turn anything below full opacity
    // into 0.
    const int opacity = node.opacity() * inheritedOpacity / Node::kOpaque;
    // A node that does not cascade passes on full opacity, which also drops what it inherited
    // itself.
    const int passedOn = node.cascadesOpacity() ? opacity : Node::kOpaque;
    // The clip is an upright box, so a turned node clips its children to its bounds. Its own
    // drawing keeps the clip it was given.
    const Rect childClip = node.clipsChildren() ? clip.overlap(toPixels.bounds(Rect::of(node.size()))) : clip;

    node.inDrawingOrder([&](Node& child) { gather(child, toPixels, passedOn, childClip); },
                        [&] {
                            const Pen pen{toPixels, node.tint().withAlpha(std::uint8_t(opacity))};
                            // A node with opacity 0 is not drawn, but its children are still
                            // gathered, as they may not inherit that opacity.
                            if (opacity > 0) visits_.push_back({&node, pen, clip, visits_.size()});
                        });
}

void Painter::veil(Colour colour) {
    fill(viewport_, {.colour = colour});
}

void Painter::fill(const Rect& target, const Pen& pen) {
    addQuad(nullptr, {}, target, pen);
}

void Painter::draw(const Picture& picture, const Rect& target, const Pen& pen) {
    draw(picture, Rect::of(picture.size), target, pen);
}

void Painter::draw(const Picture& picture, const Rect& part, const Rect& target, const Pen& pen) {
    if (!picture) return;
    Texture& texture = *picture.texture;
    // A texture that is still packed is left so while its quad is out of sight. Past this point it
    // is unpacked, which may block, because the inked area and the opacity are needed.
    if (!texture.isUnpacked() && !canShow(target, pen)) return;
    texture.unpackNow();

    // Added to a point of the picture, this gives its point in the texture. With the stored pixels
    // at (100, 50) and a margin of (10, 5) it is (90, 45).
    const Vec2 toTexture = picture.inTexture.origin() - picture.margin;
    const Rect& sheet = texture.inkedArea();
    const Rect inked = picture.inTexture.overlap(sheet);
    const Rect stored =
        part.overlap({inked.x - toTexture.x, inked.y - toTexture.y, inked.width, inked.height});
    if (stored.empty()) return;

    const Vec2 stretch{target.width / part.width, target.height / part.height};
    // `part` counts downwards and `target` upwards, so the gap below the stored pixels sets the
    // lower edge. If they end at 15 of 20 and the stretch is 2, the quad starts 10 above the
    // target's edge.
    const Rect shown{target.x + (stored.x - part.x) * stretch.x,
                     target.y + (part.maxY() - stored.maxY()) * stretch.y, stored.width * stretch.x,
                     stored.height * stretch.y};
    // Only the inked area is uploaded, so texture coordinates count from its corner.
    const Vec2 corner = stored.origin() + toTexture - sheet.origin();
    addQuad(&texture,
            {corner.x / sheet.width, corner.y / sheet.height, stored.width / sheet.width,
             stored.height / sheet.height},
            shown, pen);
}

void Painter::addQuad(Texture* texture, const Rect& inTexture, const Rect& target, const Pen& pen) {
    const Rect box = pen.toPixels.bounds(target);
    if (pen.colour.a == 0 || box.overlap(clip_).empty()) return;

    const Pixel colour = vertexColour(pen);
    const bool solid = colour.a == Node::kOpaque && (!texture || texture->isOpaque());
    const bool upright = pen.toPixels.xAxis.y == 0 && pen.toPixels.yAxis.x == 0;
    // The quad must be upright, since the bounds of a turned one take in corners that it leaves
    // bare.
    if (solid && upright && covers(box.overlap(clip_), viewport_)) {
        // Nothing under this quad can show.
        vertices_.clear();
        batches_.clear();
    }

    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch is compared, as joining an earlier one would change what lies on top.
    // `blends` is the opposite of `solid`, so equal values mean a different kind.
    if (!last || last->texture != texture || last->blends == solid || last->clip != clip_) {
        batches_.push_back({texture, !solid, clip_, vertices_.size()});
    }
    // Goes through back(), since `last` may be null or left dangling by the push.
    ++batches_.back().quadCount;
    vertices_.push_back({pen.toPixels({target.x, target.y}), colour, {inTexture.x, inTexture.maxY()}});
    vertices_.push_back(
        {pen.toPixels({target.maxX(), target.y}), colour, {inTexture.maxX(), inTexture.maxY()}});
    vertices_.push_back(
        {pen.toPixels({target.maxX(), target.maxY()}), colour, {inTexture.maxX(), inTexture.y}});
    vertices_.push_back({pen.toPixels({target.x, target.maxY()}), colour, {inTexture.x, inTexture.y}});
}

}  // namespace engine
