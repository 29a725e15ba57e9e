// A running engine with an empty scene, on a fake host.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/FakeHost.h"

namespace support {

// The host is a parameter, so that the same fixture can run on a fake host or on one that really
// draws.
template <class SomeHost>
class EngineTestOn : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTestOn() {
        engine.scenes().push(engine::handleTo(scene));
        engine.advance(0);
    }

    // Rounds to whole frames, so 0.5 seconds is 30 of them. Both clocks move before the engine
    // does, so each frame already sees its own time.
    void wait(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            host.now += 1.0 / 60;
            host.sinceStart += 1.0 / 60;
            engine.advance(kFrame);
        }
    }
    void down(engine::Vec2 point) { engine.touch(engine::TouchPhase::Began, point); }
    void move(engine::Vec2 point) { engine.touch(engine::TouchPhase::Moved, point); }
    void up(engine::Vec2 point) { engine.touch(engine::TouchPhase::Ended, point); }
    void tap(engine::Vec2 point) {
        down(point);
        up(point);
    }
    void tap(const engine::Node& node) { tap(node.boxOnCanvas().centre()); }

    SomeHost host;
    engine::Engine engine{host};

private:
    // Members are made in order of declaration: the engine needs the host, this scene comes after
    // the engine, and the reference below needs this handle.
    engine::Handle<engine::Scene> firstScene_ = engine::Scene::create();

protected:
    engine::Scene& scene = *firstScene_;
};

using EngineTest = EngineTestOn<FakeHost>;

}  // namespace support
