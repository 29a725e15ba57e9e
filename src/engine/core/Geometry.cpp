/*
 * Builds, inverts and measures affine maps, each held as two mapped axes and an origin.
 */
#include "engine/core/Geometry.h"

#include <limits>

namespace engine {

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
    Transform map{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float cosine = std::cos(radians(degrees));
        const float sine = std::sin(radians(degrees));
        // At 90 degrees this is (0, -1): what pointed right now points down, a clockwise turn.
        map.xAxis = Vec2{cosine, -sine} * scale.x;
        map.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // Solves direction(pivot) + origin = position, so the axes must be final by now.
    map.origin = position - map.direction(pivot);
    return map;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // A negative extent moves the corner: with x mirrored, a width of 4 from corner x 10 gives a
    // box from 6 to 10.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float k = area != 0 ? 1 / area : std::numeric_limits<float>::quiet_NaN();
    Transform back{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
    back.origin = back.direction(origin) * -1;
    return back;
}

}  // namespace engine
