// Things that a node does over time. An Action is a description: running it starts a fresh copy, so one can
// be stored and run again. They nest, and read in the order in which they happen:
//
//     sprite.run(sequence(easeOut(moveTo(0.3f, gauge), 2), vanish(), call([this] { arrived(); })));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;
struct Picture;

// The running form of an action.
class Step {
public:
    struct Context {
        Node& node;
        const bool& stopped;  // A callback may stop the very action that called it.
    };

    virtual ~Step() = default;
    virtual std::unique_ptr<Step> clone() const = 0;
    virtual void begin(Node& node) = 0;
    // When the step ends, the seconds that it did not need.
    virtual std::optional<double> advance(const Context& context, double seconds) = 0;
};

class Action {
public:
    explicit Action(std::shared_ptr<const Step> description) : description_(std::move(description)) {}

    std::unique_ptr<Step> start() const { return description_->clone(); }

    // Copies of an action are the same action.
    friend bool operator==(const Action&, const Action&) = default;

private:
    std::shared_ptr<const Step> description_;
};

// A gradual change of one property, from whatever it is when the change begins.
struct Tween {
    float seconds = 0;
    Vec2 (*read)(const Node&) = nullptr;
    std::function<void(Node&, Vec2 start, float progress)> write;
    std::function<float(float)> easing;

    operator Action() const;
};

Tween moveTo(float seconds, Vec2 target);
Tween moveBy(float seconds, Vec2 offset);
// One arc, `height` above the straight line at its middle.
Tween jumpTo(float seconds, Vec2 target, float height);
Tween scaleTo(float seconds, Vec2 target);
Tween scaleTo(float seconds, float target);
Tween rotateTo(float seconds, float degrees);
Tween fadeTo(float seconds, int opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);

// Progress is time to the power 1 / rate.
Tween easeOut(Tween tween, float rate);
Tween bounceOut(Tween tween);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action vanish();
Action place(Vec2 position);
Action removeSelf();
// For a sprite: shows each picture in turn.
Action animate(const std::vector<Picture>& pictures, float secondsEach);

// Time left over from one step goes to the next, so a chain does not drift.
Action sequence(const std::vector<Action>& steps);
Action together(const std::vector<Action>& parts);
Action repeat(const Action& action, int times);
Action forever(const Action& action);

template <class... Rest>
Action sequence(const Action& first, const Rest&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}

template <class... Rest>
Action together(const Action& first, const Rest&... rest) {
    return together(std::vector<Action>{first, rest...});
}

// These two never end. However long a frame is, each calls at most once in it.
Action tickEvery(float seconds, std::function<void()> callback);
Action tickEveryFrame(std::function<void(float seconds)> callback);

}  // namespace engine
