// What the player can do, and how a node asks to hear of it.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Points are on the canvas. Any callback may be left out; without `began`, every touch is claimed.
struct TouchListener {
    std::function<bool(Vec2)> began;  // True claims the touch: only then do the other three hear of it.
    std::function<void(Vec2)> moved;
    std::function<void(Vec2)> ended;
    std::function<void()> cancelled;
    bool swallows = true;             // A claim hides the touch from whatever lies behind.
    bool watchesDescendants = false;  // Is offered even a touch that one of the node's descendants swallowed.
};

enum class Key { Other = 0, Back = 6 };
using KeyListener = std::function<void(Key released)>;

// In g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};
using AccelerationListener = std::function<void(const Acceleration&)>;

}  // namespace engine
