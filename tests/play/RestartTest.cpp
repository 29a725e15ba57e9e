/*
 * Checks that a killed game comes back past the title with its stage, gems, language and reminder
 * setting, then sends it to the background so that the values it loaded are written out and
 * compared.
 */
#include "play/Journey.h"

namespace play {
namespace {

using Restart = Journey;

TEST_F(Restart, ProgressAndLanguageOutliveAKill) {
    startAt({.stage = 3, .gems = 42, .language = "ko", .saves = {{"NotifEnabled", false}}});
    EXPECT_FALSE(sees(ofClass("TitleLayer")));

    const double before = now();
    restart(2h);
    background();  // Writes back what the game loaded.
    EXPECT_GT(now(), before + 7200);
    EXPECT_EQ(saved("CharaStageNow"), 3);
    EXPECT_EQ(saved("ItemGem"), 42);
    EXPECT_EQ(saved("Language"), 4);
    EXPECT_EQ(savedValue("NotifEnabled"), "0");
    EXPECT_THAT(javaCommands(), testing::ElementsAre("start"));
}

}  // namespace
}  // namespace play
