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

    // Times are wall-clock seconds.
    void start(unsigned now);
    // A start in the future, after the clock was set back, counts as long ago.
    void resume(unsigned start, unsigned length, unsigned now);
    unsigned storedStart() const;
    void keepOnTheClock() const;
    void storeStart(unsigned start);
    void advance(float seconds);

private:
    std::string countdownText() const;

    std::string_view startKey_;
    unsigned length_;
    double secondsLeft_ = 0;  // A float would drift by seconds over half an hour of frames.
};

}  // namespace game
