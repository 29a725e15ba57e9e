// The fixture of journeys through stories, talks and the fork: the text box, as a player sees it.
#pragma once

#include "play/Journey.h"

namespace play {

class Reading : public Journey {
protected:
    const Look textBox = ofClass("StoryText");
    const Look leftArrow = withPicture("pb_btn_left.png").in(textBox);
    const Look rightArrow = withPicture("pb_btn_right.png").in(textBox);
    const Look skipButton = withPicture("talk_03.png").in(textBox);
    const Look closeButton = withPicture("talk_02.png").in(textBox);

    std::string line() { return textOf(ofClass("Label").tagged(3).in(textBox)); }
    // Waits for the button, taps it, and lets the text box's guard open again.
    void press(const Look& button) {
        waitUntil(button);
        tap(button);
        wait(0.22s);
    }

    void fillTheGauge(const Start& start) {
        startAtEndOf(start);
        player().feed();
    }
};

}  // namespace play
