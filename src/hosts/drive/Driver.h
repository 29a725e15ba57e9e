// Runs the real game without a window, as fast as it can. It has no back door: it acts as a finger, a clock
// and a Java side, and reads what is on screen. There is one at a time.
#pragma once

#include <chrono>
#include <string>

#include "hosts/common/RunningGame.h"
#include "hosts/drive/DriverHost.h"

namespace hosts {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct FrameCosts {
    double updateMicroseconds = 0;  // Means.
    double frameMilliseconds = 0;
    double worstMilliseconds = 0;
    engine::DrawStats lastFrame;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // Launches the game and shows its first scene. Both folders must exist.
    explicit Driver(const Options& options);

    // Draws nothing. The wall clock follows, in the background too.
    void runFrame();
    void wait(double seconds);
    void moveClock(double seconds);

    // Points are on the canvas.
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);
    void back() { engine().releaseKey(engine::Key::Back); }
    void shake(const engine::Acceleration& reading) { engine().accelerate(reading); }
    void background() { game_.setInBackground(true); }
    void foreground() { game_.setInBackground(false); }
    // Acted on in the next frame, or at the next background().
    void code(int code) { RunningGame::deliverJavaCode(code); }
    void post(std::string_view event, const engine::Value& payload = {});

    engine::Result<engine::Image> screenshot();
    engine::Result<> shot(const std::string& path);
    engine::Result<FrameCosts> bench(int frames);
    // The real time that the game has spent on frames and touches since this was last asked.
    Milliseconds takeWorkTime() { return std::exchange(workTime_, {}); }

    engine::Engine& engine() { return game_.engine(); }
    DriverHost& host() { return host_; }

private:
    DriverHost host_;
    RunningGame game_;
    // Counting frames keeps the clock from drifting, as adding sixtieths to a large number would.
    double clockAtFrameZero_;
    long long frames_ = 0;
    Milliseconds workTime_{};
};

}  // namespace hosts
