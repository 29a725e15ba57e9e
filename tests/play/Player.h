// A plain player, who knows the way on from every screen, and how to raise Quin to any ending. It uses only a
// finger and the clock, and nothing of the test framework, so a benchmark can have it play as well.
// An errand that cannot be done throws, with what was on the screen.
#pragma once

#include <chrono>

#include "hosts/drive/Driver.h"
#include "play/Look.h"

namespace play {

struct Habits {
    int talkAnswer = 1;  // As the tables number them: 1 pleases, 2 is neutral, 3 hurts.
    int forkAnswer = 1;
    bool keepsTalking = false;  // For as long as the curtain offers another talk.
    // Called after each frame that the player waits through, and before each tap.
    std::function<void()> onFrame;
    std::function<void()> beforeTap;
};

class Player {
public:
    Player(hosts::Driver& driver, Habits habits = {}) : driver_(driver), habits_(std::move(habits)) {}

    // The main screen, with play running and nothing over it.
    bool isPlaying();

    // --- Going on: reads every line, answers, closes popups, declines offers, and otherwise waits.

    void goOnUntil(const Look& look);
    void goOnUntilGone(const Look& look);
    void returnToPlay();

    // --- Errands. These start from running play.

    // Puts the game away and comes back.
    void stayAway(std::chrono::seconds time);
    // Gathers what lies on the floor, until it is gone or something interrupts play. Strokes nothing.
    void feed();
    // Has one talk, or all that are left, and returns to play.
    void talk();
    // From the start of stage 1 to that branch ending, from 1 to 4, and on until play runs again.
    // Only talks move the emotion.
    void playToEnding(int ending);
    // From anywhere in a new game, through all five endings.
    void playEveryEnding();

    // Opens the data book if need be, scrolls to the button with that tag, and taps it.
    void startReplay(int tag);

private:
    void goOnUntil(const std::string& what, const std::function<bool()>& holds);
    void goOn();
    const engine::Node* wayOn();
    bool isWayOn(const engine::Node& button);
    std::string chosenTalkAnswer();
    std::string room();

    std::vector<engine::Node*> all(const Look& look);
    bool sees(const Look& look) { return !all(look).empty(); }
    void tap(const Look& look);
    void tap(engine::Vec2 point);
    void slide(engine::Vec2 from, engine::Vec2 to, int frames);
    void wait(int frames);
    [[noreturn]] void giveUp(const std::string& what);

    hosts::Driver& driver_;
    Habits habits_;
};

}  // namespace play
