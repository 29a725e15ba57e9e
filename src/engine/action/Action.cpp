/*
 * Builds actions out of steps and runs them. The step in an Action is a pattern that never runs
 * itself: `Action::start` clones it, and progress is kept in the clone. `begin` comes before the
 * first `advance`. Each `advance` is given the seconds that have passed and returns those it did
 * not need once the step ends, or nothing while it goes on; steps that hold others hand that
 * remainder along.
 */
#include "engine/action/Action.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s should end a second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-5;

// `Self` must be the deriving class itself, because `clone` casts to it and uses its copy
// constructor.
template <class Self>
class CopyableStep : public Step {
public:
    std::unique_ptr<Step> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    void begin(Node&) override {}
};

// A step inside another. Copying the outer one gives it a fresh start of its own.
struct InnerStep {
    explicit InnerStep(const Action& action) : step(action.start()) {}
    InnerStep(const InnerStep& other) : step(other.step->clone()) {}
    InnerStep(InnerStep&&) = default;

    std::unique_ptr<Step> step;
    bool done = false;
};

class TweenStep : public CopyableStep<TweenStep> {
public:
    explicit TweenStep(Tween tween) : tween_(std::move(tween)) {}

    // The start is read here and not when the tween is described, so a tween in a sequence sets
    // out from where the step before it left the node.
    void begin(Node& node) override {
        elapsed_ = 0;
        if (tween_.read) start_ = tween_.read(node);
    }

    std::optional<double> advance(const Context& context, double seconds) override {
        elapsed_ += seconds;
        // A tween of zero seconds is done at its first `advance`, so the division below never has
        // a zero under it.
        const bool done = elapsed_ + kRoundingSlack >= tween_.seconds;
        if (tween_.write) {
            const float time = done ? 1 : float(elapsed_ / tween_.seconds);
            // The last write skips the easing and passes exactly 1, so rounding in an easing
            // cannot leave the node short of its target.
            tween_.write(context.node, start_, tween_.easing && !done ? tween_.easing(time) : time);
        }
        if (!done) return std::nullopt;
        return std::max(0.0, elapsed_ - tween_.seconds);
    }

private:
    Tween tween_;
    Vec2 start_;
    double elapsed_ = 0;
};

class SequenceStep : public CopyableStep<SequenceStep> {
public:
    explicit SequenceStep(const std::vector<Action>& steps) : steps_(steps.begin(), steps.end()) {}

    void begin(Node& node) override { beginStep(0, node); }

    // One call may finish several steps. With steps of 0.3 and 0.1 s and a frame of 0.35 s, the
    // first returns 0.05 and the second gets it in the same call.
    std::optional<double> advance(const Context& context, double seconds) override {
        while (current_ < steps_.size()) {
            const std::optional<double> leftOver = steps_[current_].step->advance(context, seconds);
            // A callback in the step may have stopped this very action; the next step must then
            // not begin.
            if (!leftOver || context.stopped) return std::nullopt;
            seconds = *leftOver;
            beginStep(current_ + 1, context.node);
        }
        return seconds;
    }

private:
    void beginStep(std::size_t index, Node& node) {
        current_ = index;
        if (index < steps_.size()) steps_[index].step->begin(node);
    }

    std::vector<InnerStep> steps_;
    std::size_t current_ = 0;
};

class TogetherStep : public CopyableStep<TogetherStep> {
public:
    explicit TogetherStep(const std::vector<Action>& parts) : parts_(parts.begin(), parts.end()) {}

    void begin(Node& node) override {
        for (InnerStep& part : parts_) {
            part.done = false;
            part.step->begin(node);
        }
    }

    std::optional<double> advance(const Context& context, double seconds) override {
        // The part that ends last decides. Parts of 0.2 and 0.3 s in a frame of 0.5 s leave 0.3
        // and 0.2, so 0.2 is returned. Parts that ended in an earlier frame have no say.
        double leastLeftOver = seconds;
        for (InnerStep& part : parts_) {
            if (part.done) continue;
            const std::optional<double> leftOver = part.step->advance(context, seconds);
            if (context.stopped) return std::nullopt;
            part.done = leftOver.has_value();
            leastLeftOver = std::min(leastLeftOver, leftOver.value_or(0));
        }
        if (!std::ranges::all_of(parts_, &InnerStep::done)) return std::nullopt;
        return leastLeftOver;
    }

private:
    std::vector<InnerStep> parts_;
};

class RepeatStep : public CopyableStep<RepeatStep> {
public:
    RepeatStep(const Action& action, std::optional<int> times) : body_(action), times_(times) {}

    void begin(Node& node) override {
        rounds_ = 0;
        body_.step->begin(node);
    }

    // Two rounds of a 0.4 s body in a frame of 1 s leave 0.6, then 0.2, which is returned.
    std::optional<double> advance(const Context& context, double seconds) override {
        while (!times_ || rounds_ < *times_) {
            const std::optional<double> leftOver = body_.step->advance(context, seconds);
            if (!leftOver || context.stopped) return std::nullopt;
            body_.step->begin(context.node);
            if (times_) {
                ++rounds_;
            } else if (*leftOver >= seconds) {
                return std::nullopt;  // A body that takes no time would spin for ever.
            }
            seconds = *leftOver;
        }
        return seconds;
    }

private:
    InnerStep body_;
    std::optional<int> times_;
    int rounds_ = 0;
};

class TickStep : public CopyableStep<TickStep> {
public:
    TickStep(float interval, std::function<void(float)> callback)
        : interval_(interval), callback_(std::move(callback)) {}

    std::optional<double> advance(const Context&, double seconds) override {
        elapsed_ += seconds;
        // However many intervals have passed, there is one call and only the remainder is kept: at
        // 0.1 s, a frame of 0.25 s calls once and keeps 0.05. An interval of zero calls at each
        // `advance`.
        if (elapsed_ + kRoundingSlack >= interval_) {
            elapsed_ = interval_ > 0 ? std::fmod(std::max(0.0, elapsed_ - interval_), interval_) : 0;
            callback_(float(seconds));
        }
        return std::nullopt;
    }

private:
    double interval_;
    std::function<void(float)> callback_;
    double elapsed_ = 0;
};

template <class SomeStep, class... Args>
Action describe(Args&&... args) {
    return Action(std::make_shared<SomeStep>(std::forward<Args>(args)...));
}

// Zero seconds make the tween end at its first `advance`, so the effect happens once and the
// frame's time goes on whole to the next step.
template <class Effect>
Action atOnce(Effect effect) {
    return Tween{.write = [effect = std::move(effect)](Node& node, Vec2, float) { effect(node); }};
}

Vec2 positionOf(const Node& node) {
    return node.position();
}

// Four parabolas that meet at 1. Measured in kUnit the steepness comes to 1, so the second,
// centred on 1.5, starts at 0.5 squared plus 0.75, which is 1, just where the first ends.
float bounce(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kUnit = 1 / 2.75f;
    const auto arc = [t](float peakTime, float floor) {
        return kSteepness * (t - peakTime * kUnit) * (t - peakTime * kUnit) + floor;
    };
    if (t < kUnit) return arc(0, 0);
    if (t < 2 * kUnit) return arc(1.5f, 0.75f);
    if (t < 2.5f * kUnit) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

Tween::operator Action() const {
    return describe<TweenStep>(*this);
}

Tween moveTo(float seconds, Vec2 target) {
    return jumpTo(seconds, target, 0);
}

Tween moveBy(float seconds, Vec2 offset) {
    return {seconds, positionOf,
            [=](Node& node, Vec2 start, float t) { node.setPosition(start + offset * t); }};
}

Tween jumpTo(float seconds, Vec2 target, float height) {
    return {seconds, positionOf, [=](Node& node, Vec2 start, float t) {
                // 4t(1 - t) is 0 at both ends and 1 in the middle: a height of 40 adds 30 at a
                // quarter of the way.
                node.setPosition(lerp(start, target, t) + Vec2{0, height * 4 * t * (1 - t)});
            }};
}

Tween scaleTo(float seconds, Vec2 target) {
    return {seconds, [](const Node& node) { return node.scale(); },
            [=](Node& node, Vec2 start, float t) { node.setScale(lerp(start, target, t)); }};
}

Tween scaleTo(float seconds, float target) {
    return scaleTo(seconds, {target, target});
}

// The angle travels in `x`, as a Tween's start is a Vec2. It is interpolated as a plain number, so
// 350 to 10 turns back through 180 and not the short way.
Tween rotateTo(float seconds, float degrees) {
    return {seconds, [](const Node& node) { return Vec2{node.rotation()}; },
            [=](Node& node, Vec2 start, float t) { node.setRotation(std::lerp(start.x, degrees, t)); }};
}

Tween fadeTo(float seconds, int opacity) {
    return {seconds, [](const Node& node) { return Vec2{float(node.opacity())}; },
            [=](Node& node, Vec2 start, float t) {
                node.setOpacity(int(std::lround(std::lerp(start.x, float(opacity), t))));
            }};
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, Node::kOpaque);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// This replaces an easing set before. At rate 2, a quarter of the time gives half of the progress.
Tween easeOut(Tween tween, float rate) {
    tween.easing = [rate](float t) { return std::pow(t, 1 / rate); };
    return tween;
}

Tween bounceOut(Tween tween) {
    tween.easing = bounce;
    return tween;
}

Action delay(float seconds) {
    return Tween{.seconds = seconds};
}

Action call(std::function<void()> callback) {
    return atOnce([callback = std::move(callback)](Node&) { callback(); });
}

Action vanish() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

Action animate(const std::vector<Picture>& pictures, float secondsEach) {
    std::vector<Action> steps;
    for (const Picture& picture : pictures) {
        steps.push_back(atOnce([picture](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(steps);
}

Action sequence(const std::vector<Action>& steps) {
    return describe<SequenceStep>(steps);
}

Action together(const std::vector<Action>& parts) {
    return describe<TogetherStep>(parts);
}

Action repeat(const Action& action, int times) {
    return describe<RepeatStep>(action, times);
}

Action forever(const Action& action) {
    return describe<RepeatStep>(action, std::nullopt);
}

Action tickEvery(float seconds, std::function<void()> callback) {
    return describe<TickStep>(seconds, [callback = std::move(callback)](float) { callback(); });
}

Action tickEveryFrame(std::function<void(float)> callback) {
    return describe<TickStep>(0.0f, std::move(callback));
}

}  // namespace engine
