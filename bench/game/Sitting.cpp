/*
 * Runs the game through a driver and times each frame in two parts, the update and the drawing.
 * runFrame does both, while drawFrame serves callers whose frame the driver has already run.
 * Pacing is separate: runUntil keeps to a timetable, and keepRealTime holds back a caller that
 * otherwise runs at full speed.
 */
#include "Sitting.h"

#include <ctime>
#include <stdexcept>
#include <thread>

#include "engine/storage/Files.h"
#include "hosts/drive/NodeFacts.h"

namespace bench {
namespace {

constexpr std::chrono::nanoseconds kFrameInterval{std::nano::den / hosts::Driver::kFramesPerSecond};

// Processor time of the calling thread alone: sleeping, waiting and other threads' work do not
// count.
Milliseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

hosts::Surface& surfaceOf(hosts::Driver& driver) {
    const auto surface = driver.host().surface();
    if (!surface) throw std::runtime_error(surface.failure().reason);
    return **surface;
}

}  // namespace

Sitting::Sitting(const std::string& language)
    : driver_({.saveFolder = saves_.path(),
               .assetsFolder = VELLOQUIN_ASSETS,
               .size = kSurfaceSize,
               .language = language}),
      surface_(surfaceOf(driver_)) {
    heap_.startWarming();
    engine::files().writeSavesInBackground();
}

Frame Sitting::runFrame() {
    driver_.runFrame();
    return drawFrame();
}

Frame Sitting::drawFrame() {
    // The launch time is handed out once, to the first frame drawn, and is zero from then on.
    Frame frame{.update = driver_.takeWorkTime() + std::exchange(launchTime_, {})};
    const Milliseconds workBefore = threadTime();
    const auto start = Clock::now();
    frame.drawn = driver_.engine().draw();
    // Must come before the clock is read, so that the whole includes completing the drawing.
    surface_.finish();
    frame.whole = frame.update + (Clock::now() - start);
    frame.ownWork = frame.update + (threadTime() - workBefore);

    const bool changing = engine::scenes().isChanging();
    // The frame after a change counts too: if isChanging gives no, yes, yes, no, the frames are
    // marked no, yes, yes, yes.
    frame.changesScene = std::exchange(wasChangingScene_, changing) || changing;
    return frame;
}

void Sitting::keepRealTime() {
    // After a late frame the pace starts afresh from now, so lost time is not made up by a burst
    // of quick frames.
    frameBegan_ = std::max(frameBegan_ + kFrameInterval, Clock::now());
    std::this_thread::sleep_until(frameBegan_);
}

std::vector<Frame> Sitting::runUntil(const play::Look& look) {
    std::vector<Frame> frames;
    // A late frame is made up for, as it is where time goes by the clock.
    for (auto due = Clock::now(); seen(look).empty(); due += kFrameInterval) {
        std::this_thread::sleep_until(due);
        frames.push_back(runFrame());
    }
    return frames;
}

std::vector<engine::Node*> seen(const play::Look& look) {
    return play::seenIn(*engine::scenes().running(), look);
}

std::string describeScreen() {
    // Later names in the list override earlier ones, so a popup wins over the title beneath it.
    // With no match, it is plain play.
    std::string front = "play";
    for (const char* name : {"TitleLayer", "EndingController", "StoryController", "TalkController",
                             "ForkController", "BonusLayer", "*Pop", "*Popup"}) {
        if (const auto found = seen(play::ofClass(name)); !found.empty())
            front = hosts::classNameOf(*found.back());
    }
    const auto rooms = seen(play::withPicture("bg_*_??.png"));
    return rooms.empty() ? front : front + " over " + *hosts::pictureOf(*rooms.front());
}

}  // namespace bench
