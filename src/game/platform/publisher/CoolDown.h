// The wait between two uses of a video offer. While the game runs it counts frame time; its start is stored,
// so that the wall clock can account for the time away.
#pragma once

#include "game/Prelude.h"

namespace game {

class CoolDown {
public:
    CoolDown(std::string_view startKey, unsigned seconds) : startKey_(startKey), length_(seconds) {}

    unsigned length() const { return length_; }
    bool isRunning() const { return secondsLeft_ > 0; }

    // While the cool-down runs, disables `button` and counts down above it; otherwise does nothing. At the
    // end the button is enabled again or, with `over`, that is left to the caller, who may have a wait of its
    // own. The countdown is a child of the button and goes with it: there is nothing to undo.
    void lock(Button& button, std::function<void()> over = {}) const;

    void start(ClockTime now);
    void resume(ClockTime start, unsigned length, ClockTime now);
    // The start stored under `key`. One later than now, after the clock was set back while the game was away,
    // counts as long ago, and is stored so: moved on with the clock, it would come back as a wait just begun.
    static ClockTime startAsOf(std::string_view key, ClockTime now);
    ClockTime storedStart(ClockTime now) const { return startAsOf(startKey_, now); }
    void keepOnTheClock() const;
    void storeStart(ClockTime start);
    void advance(float seconds);

private:
    std::string countdownText() const;

    std::string_view startKey_;
    unsigned length_;
    double secondsLeft_ = 0;  // A float would drift by seconds over half an hour of frames.
};

}  // namespace game
