/*
 * Turns a stream of finger offsets into hearts by counting changes of side, with the last side
 * remembered between calls.
 */
#include "game/main/character/Stroke.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float kDeadZone = 20;  // To each side, so that a trembling finger strokes nothing.
constexpr int kSidesForAHeart = 3;

}  // namespace

bool Stroke::follow(float offset) {
    const Side side = offset > 0 ? Side::Right : Side::Left;
    if (std::abs(offset) <= kDeadZone || side == lastSide_) return false;

    ++sideCount_;
    if (lastSide_ == Side::None) {
        engine::logLine("無条件タップあり cnt=[%d]", sideCount_);
    } else {
        engine::logLine(side == Side::Right ? "右IN cnt=[%d]" : "左IN cnt=[%d]", sideCount_);
    }
    lastSide_ = side;
    if (sideCount_ < kSidesForAHeart) return false;

    // Right, left, right counts 1, 2, 3 and earns a heart; lastSide_ stays Right, so the next
    // count starts with a left.
    sideCount_ = 0;
    engine::logLine("往復達成 cnt=[%d]", sideCount_);
    return true;
}

}  // namespace game
