// QBUtil's pictures, tap rectangles and collisions.
#include <cmath>
#include <optional>
#include <utility>

#include "game/Prelude.h"
#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

using Corners = QBUtil::Corners;

// An upright rectangle kept apart from its turn: `rect` stays unrotated, and corners() applies
// `degrees` about `centre` when the outline is needed.
struct TurnedRect {
    Rect rect;
    float degrees;
    Vec2 centre;

    static TurnedRect of(const Sprite& sprite) {
        // The position is where the anchor lies, the point about which getRectWithSprite() lays
        // the rectangle out, so it serves as the centre of the turn.
        return {QBUtil::getRectWithSprite(sprite), sprite.rotation(), sprite.position()};
    }

    Corners corners() const {
        Corners corners = QBUtil::getVertexIntRect(rect);
        for (Vec2& corner : corners) corner = QBUtil::getRotationPoint(corner, centre, degrees);
        return corners;
    }
};

// Edge n runs from corner n to the next.
Vec2 endOfEdge(const Corners& corners, int edge) {
    // The remainder closes the outline: edge 3 runs from corner 3 back to corner 0.
    return corners[(edge + 1) % corners.size()];
}

using EdgePair = std::pair<int, int>;

// Tries up to 16 pairs of edges and stops at the first that meet. The collision needs only to know
// that there is one; the indices are for the log.
std::optional<EdgePair> firstCrossing(const Corners& a, const Corners& b) {
    for (int i = 0; i < std::ssize(a); ++i) {
        for (int j = 0; j < std::ssize(b); ++j) {
            if (QBUtil::checkLineIntersect(a[i], endOfEdge(a, i), b[j], endOfEdge(b, j)))
                return EdgePair{i, j};
        }
    }
    return std::nullopt;
}

std::string describe(Vec2 point) {
    return formatted("(%f:%f)", point.x, point.y);
}

std::string describe(const Corners& corners) {
    std::string text;
    for (const Vec2 corner : corners) text += describe(corner);
    return text;
}

void logCrossing(const Corners& a, const Corners& b, std::optional<EdgePair> crossing) {
    if (!crossing) {
        logLine("線分交差なし:矩形A[%s]:矩形B[%s]", describe(a), describe(b));
        return;
    }
    const auto [i, j] = *crossing;
    // An edge is named by the numbers of its corners, so the last one reads 3-4, where 4 is corner
    // 0 again.
    logLine("線分交差あり:[線分A:%d-%d]:[線分B:%d-%d]", i, i + 1, j, j + 1);
    logLine("%s-%s:%s-%s", describe(a[i]), describe(endOfEdge(a, i)), describe(b[j]),
            describe(endOfEdge(b, j)));
}

enum class Logging { Off, On };

bool collide(const TurnedRect& a, const TurnedRect& b, float maxDistance, Logging logging) {
    if (maxDistance > 0 && QBUtil::getDistancePoint(a.centre, b.centre) > maxDistance) return false;
    // Only an angle of exactly 0 counts as upright; 360 takes the way through the edges. This exit
    // and the one above write no log, even with Logging::On.
    if (a.degrees == 0 && b.degrees == 0) return a.rect.touches(b.rect);
    const std::optional<EdgePair> crossing = firstCrossing(a.corners(), b.corners());
    if (logging == Logging::On) logCrossing(a.corners(), b.corners(), crossing);
    return crossing.has_value();
}

Rect wholePixels(const Rect& rect) {
    // Each value drops its fraction by itself, so an overlap 0.8 wide becomes 0 wide.
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

}  // namespace

void QBUtil::replaceSprite(Sprite& sprite, std::string_view name) {
    // Read before the picture changes, because the crop of a loose picture needs the size from
    // before.
    const Size oldSize = sprite.size();
    sprite.setPicture(textures().frameOrFile(name));
    if (!textures().hasFrame(name)) sprite.setCrop(Rect::of(oldSize));
}

Rect QBUtil::getRectWithSprite(const Sprite& sprite, float widthFactor, float heightFactor) {
    const Size size{sprite.size().width * sprite.scale().x * widthFactor,
                    sprite.size().height * sprite.scale().y * heightFactor};
    // The factors stretch about the anchor because the offset is taken from the stretched size: a
    // sprite 40 wide, anchored at its middle at x = 100, spans 60 to 140 with a factor of 2.
    const Vec2 origin = sprite.position() - size.at(sprite.anchor());
    return {origin.x, origin.y, size.width, size.height};
}

Corners QBUtil::getVertexIntSprite(const Sprite& sprite) {
    return getVertexIntRect(getRectWithSprite(sprite));
}

bool QBUtil::pointIsTransparent(Sprite& sprite, Vec2 point) {
    // The box is in the parent's space, so the canvas point must be brought there first. A sprite
    // without a parent takes the point as it is.
    const Vec2 inParent = sprite.parent() ? sprite.parent()->fromCanvas(point) : point;
    if (!sprite.boxInParent().contains(inParent)) return false;
    // floor rather than trunc, so that -0.5 falls in the pixel that starts at -1 and not in the
    // one at 0.
    const Rect pixel{std::floor(inParent.x), std::floor(inParent.y), 1, 1};
    return Engine::current().capture(sprite, pixel).at(0, 0).a != 0;
}

bool QBUtil::collidingIsTransparent(Sprite& a, Sprite& b, bool exact) {
    // The cheap test comes first and spares the two captures. Each box is in its own parent's
    // space, so the sprites need parents whose spaces agree.
    if (!a.boxInParent().touches(b.boxInParent())) return false;
    if (!exact) return true;
    logLine("Bounding Box Collision");
    const Rect shared = wholePixels(a.boxInParent().overlap(b.boxInParent()));
    if (shared.empty()) return false;

    const Image first = Engine::current().capture(a, shared);
    const Image second = Engine::current().capture(b, shared);
    // Both captures cover the same area, so one index means the same place in each.
    for (std::size_t index = 0; index < first.pixels.size(); ++index) {
        // Red stands for the first sprite's cover and green for the second's, whatever their own colours.
        const int red = first.pixels[index].a;
        const int green = second.pixels[index].a;
        logLine("Pixel color: %d, %d, %d", red, green, 0);
        if (red != 0 && green != 0) {
            logLine("Colliding");
            return true;
        }
    }
    return false;
}

Image QBUtil::saveScreenShotRect(std::string_view /*file*/, const Rect& area) {
    Scene* const scene = scenes().running();
    // Only the size loses its fraction; unlike in wholePixels(), the corner keeps its own.
    const Rect whole{area.x, area.y, std::trunc(area.width), std::trunc(area.height)};
    // Without a running scene, or with an area that shrinks to nothing, the result is a default
    // Image.
    return scene && !whole.empty() ? Engine::current().capture(*scene, whole) : Image();
}

bool QBUtil::collidingWithRotation(const Sprite& a, const Sprite& b, float maxDistance) {
    return collide(TurnedRect::of(a), TurnedRect::of(b), maxDistance, Logging::On);
}

bool QBUtil::collidingWithRotationRect(const Rect& a, float degreesA, Vec2 centreA, const Rect& b,
                                       float degreesB, Vec2 centreB, float maxDistance) {
    return collide({a, degreesA, centreA}, {b, degreesB, centreB}, maxDistance, Logging::Off);
}

}  // namespace game
