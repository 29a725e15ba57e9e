// Runs the game in its window: paces the frames, and turns the mouse and keys into a finger, Back and shakes.
#pragma once

#include <chrono>

#include "hosts/common/CommandLine.h"
#include "hosts/common/RunningGame.h"
#include "hosts/desktop/DesktopHost.h"

union SDL_Event;

namespace hosts {

class GameWindow {
public:
    GameWindow(const Options& options, Surface& surface);

    // From now on SIGINT, SIGTERM and SIGHUP close the window in good order.
    static void catchSignals();

    // Returns the exit code once the window is closed or the game has ended.
    int run();

private:
    using Clock = std::chrono::steady_clock;

    bool isClosing() const;
    void runFrame();
    void rest();
    void showLastWords();

    void handleEvents();
    void handle(const SDL_Event& event);
    void handleGameInput(const SDL_Event& event);
    void handleBoxInput(const SDL_Event& event);
    void touch(engine::TouchPhase phase, int windowX, int windowY);

    Surface& surface_;
    DesktopHost host_;
    RunningGame game_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    bool closed_ = false;
    bool boxPressed_ = false;
};

}  // namespace hosts
