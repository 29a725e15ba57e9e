// The real game on a fresh save folder, with every frame drawn to completion and timed. Memory and saves are
// handled as the desktop host does.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "hosts/common/WarmHeap.h"
#include "hosts/drive/Driver.h"
#include "play/Player.h"
#include "support/TempFolder.h"

namespace bench {

using Clock = std::chrono::steady_clock;
using hosts::Milliseconds;

inline constexpr engine::Size kSurfaceSize{540, 960};

struct Frame {
    Milliseconds update{};  // With the touches that came before it.
    Milliseconds whole{};
    // The update, and this thread's processor time in drawing: what a busy machine distorts least.
    Milliseconds ownWork{};
    engine::DrawStats drawn;
    bool changesScene = false;
};

class Sitting {
public:
    explicit Sitting(const std::string& language);

    hosts::Driver& driver() { return driver_; }
    hosts::Surface& surface() { return surface_; }

    Frame runFrame();
    // For a frame that somebody else has had the driver run.
    Frame drawFrame();
    // Sleeps until the next frame would be due on a real screen.
    void keepRealTime();
    // At the pace of a real screen. The first frame includes the game's launch.
    std::vector<Frame> runUntil(const play::Look& look);

private:
    hosts::WarmHeap heap_;
    Clock::time_point launchedAt_ = Clock::now();
    support::TempFolder saves_;
    hosts::Driver driver_;
    Milliseconds launchTime_ = Clock::now() - launchedAt_;
    hosts::Surface& surface_;
    Clock::time_point frameBegan_ = Clock::now();
    bool wasChangingScene_ = false;
};

std::vector<engine::Node*> seen(const play::Look& look);
// The frontmost screen or popup, and the room behind it.
std::string describeScreen();

}  // namespace bench
