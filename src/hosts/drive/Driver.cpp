/*
 * The game is stepped frame by frame on demand, with its clocks computed from a frame count, so
 * game time does not depend on how fast the machine runs. Touches go straight to the engine, and
 * drawing happens only for screenshots and benchmarks. The real time spent on steps and touches is
 * added up separately from the game's clocks.
 */
#include "hosts/drive/Driver.h"

#include <fstream>

#include "engine/graphics/TextureCache.h"

namespace hosts {
namespace {

using Stopwatch = std::chrono::steady_clock;

Milliseconds timeOf(const auto& work) {
    const auto start = Stopwatch::now();
    work();
    return Stopwatch::now() - start;
}

}  // namespace

// The clock is read from the host, which must be built first. Advancing by 0 brings up the first
// scene without counting a frame.
Driver::Driver(const Options& options)
    : host_(options),
      game_(host_, options.language, Saving::OnTheGamesThread),
      clockAtFrameZero_(host_.wallClock()) {
    engine().advance(0);
}

void Driver::runFrame() {
    ++frames_;
    // The count has already gone up, so the clocks show the end of this frame: frame 90 has an
    // uptime of 1.5 seconds.
    moveClock(0);
    workTime_ += timeOf([this] {
        // Waiting here keeps the speed of loading from deciding in which frame a texture turns up.
        // The wait counts as work time.
        engine().textures().waitForBackgroundLoads();
        engine().advance(1.0f / kFramesPerSecond);
    });
}

void Driver::wait(double seconds) {
    // Rounded to whole frames: 0.51 seconds is 30.6 frames and runs 31. Zero or less runs none.
    for (long long left = std::llround(seconds * kFramesPerSecond); left > 0; --left) runFrame();
}

void Driver::moveClock(double seconds) {
    // Only the wall clock's base moves. Uptime still follows the frames, so the game can tell a
    // changed clock from time passed.
    clockAtFrameZero_ += seconds;
    const double sinceFrameZero = static_cast<double>(frames_) / kFramesPerSecond;
    host_.setWallClock(clockAtFrameZero_ + sinceFrameZero);
    host_.setUptime(sinceFrameZero);
}

void Driver::touch(engine::TouchPhase phase, engine::Vec2 point) {
    workTime_ += timeOf([&] { engine().touch(phase, point); });
}

void Driver::tap(engine::Vec2 point) {
    touch(engine::TouchPhase::Began, point);
    // The frame in between lets the game see the finger down before it lifts. None is run after
    // the release.
    runFrame();
    touch(engine::TouchPhase::Ended, point);
}

void Driver::post(std::string_view event, const engine::Value& payload) {
    engine().events().post(event, payload);
}

engine::Result<engine::Image> Driver::screenshot() {
    if (const auto surface = host_.surface(); !surface) return surface.failure();
    return engine().screenshot();
}

engine::Result<> Driver::shot(const std::string& path) {
    const auto image = screenshot();
    if (!image) return image.failure();
    const auto png = engine::encodePng(*image);
    if (!png) return png.failure();
    // Flushing before the test makes a full disk show up here, where a destructor would swallow
    // the error.
    if (!(std::ofstream(path, std::ios::binary) << *png << std::flush)) {
        return engine::Failure{"cannot write " + path};
    }
    return {};
}

engine::Result<FrameCosts> Driver::bench(int frames) {
    const auto surface = host_.surface();
    if (!surface) return surface.failure();
    FrameCosts costs;
    const auto draw = [&] {
        costs.lastFrame = engine().draw();
        (*surface)->finish();
    };
    // Uploads what a window would have uploaded long ago.
    do {
        // At least one frame is drawn, even when nothing is being prepared.
        draw();
    } while (engine().textures().isPreparing());

    for (int frame = 0; frame < frames; ++frame) {
        const Milliseconds update = timeOf([this] { runFrame(); });
        const double milliseconds = (update + timeOf(draw)).count();
        // Each frame adds its share of the mean: 2 ms in a run of 100 adds 2 * 1000 / 100 = 20
        // microseconds. With no frames the loop is skipped, so nothing is divided by zero.
        costs.updateMicroseconds += update.count() * 1000 / frames;
        costs.frameMilliseconds += milliseconds / frames;
        costs.worstMilliseconds = std::max(costs.worstMilliseconds, milliseconds);
    }
    return costs;
}

}  // namespace hosts
