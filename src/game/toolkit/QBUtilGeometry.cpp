// QBUtil's points, lines and rectangles.
#include <algorithm>
#include <cmath>

#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

using engine::Vec2;

// Twice the signed area of the triangle.
double sideOf(Vec2 a, Vec2 b, Vec2 p) {
    // Positive when p lies to the left of a to b: for a (0, 0), b (4, 0) and p (0, 3) it is 4 * 3
    // = 12.
    return double{a.x} * (b.y - p.y) + double{b.x} * (p.y - a.y) + double{p.x} * (a.y - b.y);
}

bool spansAreApart(float a, float b, float c, float d) {
    return std::max(a, b) < std::min(c, d) || std::max(c, d) < std::min(a, b);
}

}  // namespace

QBUtil::Corners QBUtil::getVertexIntRect(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}};
}

bool QBUtil::containsPointWithRotation(const Rect& rect, Vec2 point, Vec2 centre, float degrees) {
    // Turning the point back by the same angle lets the upright rectangle do the test.
    return rect.contains(degrees == 0 ? point : getRotationPoint(point, centre, -degrees));
}

Vec2 QBUtil::getRotationPoint(Vec2 point, Vec2 centre, float degrees) {
    return engine::Transform::placing(centre, centre, {1, 1}, degrees)(point);
}

bool QBUtil::checkLineIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Needed for segments on one line: every sideOf() is then 0 and the products below pass, so
    // only the spans part (0,0)-(1,0) from (2,0)-(3,0).
    if (spansAreApart(a.x, b.x, c.x, d.x) || spansAreApart(a.y, b.y, c.y, d.y)) return false;
    return sideOf(a, b, c) * sideOf(a, b, d) <= 0 && sideOf(c, d, a) * sideOf(c, d, b) <= 0;
}

float QBUtil::getDistancePoint(Vec2 a, Vec2 b) {
    return (b - a).length();
}

Vec2 QBUtil::getDivideExternally(Vec2 a, Vec2 b, float length) {
    if (length < 1) return {};
    const float distance = getDistancePoint(a, b);
    // Equal points give no direction to follow, so b itself comes back instead of a division by 0.
    return distance > 0 ? b + (b - a) * (length / distance) : b;
}

Vec2 QBUtil::getPointBetweenTwoPoints(Vec2 a, Vec2 b, float step) {
    const float across = std::abs(b.x - a.x);
    const float up = std::abs(b.y - a.y);
    const float longer = std::max(across, up);
    if (longer <= std::abs(step) || across == up) return {};
    // From (0, 0) towards (10, 5) with a step of 2 this gives (2, 1). The check above keeps
    // `longer` above 0.
    return a + (b - a) * step / longer;
}

int QBUtil::judgeLineSide(Vec2 a, Vec2 b, Vec2 point) {
    return saturatedInt(sideOf(a, b, point));
}

float QBUtil::getLineYFromX(float x, Vec2 a, Vec2 b) {
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

float QBUtil::getAnglePoint(Vec2 a, Vec2 b) {
    // atan2 counts anticlockwise, and the minus makes it clockwise: a straight above b gives -90.
    return -std::atan2(a.y - b.y, a.x - b.x) / engine::radians(1);
}

}  // namespace game
