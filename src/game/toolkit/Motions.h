// The small endless movements that draw the eye. Each is about the place where the node now stands.
#pragma once

#include "game/Prelude.h"

namespace game {

inline void startHopping(Node& node, float height = 10) {
    node.run(forever(jumpTo(1.0f, node.position(), height)));
}

enum class Towards { Left = -1, Right = 1 };

// For an arrow: nudges the way it points, then back past its place.
inline void startWiggling(Node& node, Towards first) {
    constexpr float kSeconds = 0.4f;
    const Vec2 nudge{5.0f * static_cast<int>(first), 0};
    node.run(forever(
        sequence(moveTo(kSeconds, node.position() + nudge), moveTo(kSeconds, node.position() - nudge))));
}

}  // namespace game
