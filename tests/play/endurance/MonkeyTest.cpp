/*
 * Lets random play loose from every starting stage and has the game proved playable after each
 * bout. Each seed plays one game, and a single Dice, made from seed and stage, decides both where
 * it starts and what the monkey does.
 */
#include "game/data/GameDM.h"
#include "game/data/Services.h"
#include "play/endurance/Endurance.h"

namespace play {
namespace {

using game::GameDM;

constexpr int kStarts = game::STAGE_ALL + 1;
constexpr int kActionsPerBout = 1000;
constexpr int kBoutsPerGame = 10;

// The parameter is the stage to start from.
class MonkeyBouts : public Endurance, public testing::WithParamInterface<int> {
protected:
    void requireNoCountNegative() {
        if (!game::hasSaveStore()) return;
        for (const auto count :
             {&GameDM::getFoodNormal, &GameDM::getFoodSpecial, &GameDM::getTalkEvent, &GameDM::getExp,
              &GameDM::getEmotion, &GameDM::getItemGem, &GameDM::getItemEmoLike, &GameDM::getItemEmoHate})
            require((game::gdm().*count)() >= 0, "no count is negative");
    }
};

TEST_P(MonkeyBouts, LeaveAGameThatAPlainPlayerCanGoOnWith) {
    // The setting is a total that all the stages share. At 0, max() still leaves one bout.
    int boutsLeft = std::max(setting("VELLOQUIN_MONKEY_ACTIONS", 0) / kStarts / kActionsPerBout, 1);
    // Each seed takes up to ten bouts: 25 bouts make games of 10, 10 and 5.
    for (int seed = firstSeed(); boutsLeft > 0; ++seed, boutsLeft -= kBoutsPerGame) {
        SCOPED_TRACE("VELLOQUIN_SEED=" + std::to_string(seed));
        expectToSurvive([&] {
            // GetParam() stays below kStarts, so neighbouring seeds and stages roll different
            // dice.
            Dice dice(unsigned(seed) * kStarts + GetParam());
            startAt(somewhereIn(GetParam(), dice));
            for (int bout = 0; bout < std::min(boutsLeft, kBoutsPerGame); ++bout) {
                letTheMonkeyLoose(kActionsPerBout, dice, [&] {
                    requireNoCountNegative();
                    // Unpacking the pictures takes longer than a whole bout.
                    if (bout == 0 && dice.oneIn(20)) paint();
                });
                provePlayable();
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(FromStage, MonkeyBouts, testing::Range(0, kStarts));

}  // namespace
}  // namespace play
