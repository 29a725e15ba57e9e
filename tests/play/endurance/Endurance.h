// The fixture of the journeys that try to break the game. They run briefly by default; for a long run, or
// another one, set these:
//
//   VELLOQUIN_SEED             the first game's seed; each further game takes the next
//   VELLOQUIN_MONKEY_ACTIONS   VELLOQUIN_KILLS   VELLOQUIN_SPOILT_SAVES   how much to do
//
//   VELLOQUIN_KILLS=1000 build/sanitize/tests/play_tests --gtest_filter='Kills.*'
#pragma once

#include "play/Journey.h"
#include "play/endurance/Dice.h"

namespace play {

class Endurance : public Journey {
protected:
    static int setting(const char* variable, int fallback);
    static int firstSeed() { return setting("VELLOQUIN_SEED", 1); }

    // Runs in a process of its own, so that what the monkey did is shown even after a crash or a leak.
    // The game must not be running.
    void expectToSurvive(const std::function<void()>& bout);

    // Mostly a few foods short of a mark, or of the evolution, fork or ending that closes the stage.
    // Stage 0 is a first play.
    static Start somewhereIn(int stage, Dice& dice);

    // All of drawing but the graphics card's share.
    void paint();

    // These throw at the first thing that is wrong.

    // With a restart now and then, and whenever the monkey has quit.
    void letTheMonkeyLoose(int actions, Dice& dice, const std::function<void()>& afterEach = {});
    // A plain player gets back to running play, where food falls, feeds Quin and brings the next story.
    void provePlayable();
    void require(bool holds, std::string_view what);

private:
    void requireOneThingAtATime();
    std::string music();
    bool foodFalls();
};

}  // namespace play
