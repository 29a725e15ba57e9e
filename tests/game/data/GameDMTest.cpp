/*
 * Checks the game's saved state across starts: defaults, version resets, damaged files, odd values
 * and bit flags. A launch builds a new store from what is on disk, so launching twice in a test
 * plays the part of the next run. State is split over a main, a sub and a settings file that can
 * be saved separately, and the version in the main file decides whether all of them are reset.
 */
#include "game/data/GameDM.h"

#include <climits>
#include <cmath>

#include "engine/storage/Files.h"
#include "game/Prelude.h"
#include "game/data/DataTest.h"

namespace game {
namespace {

class SaveStore : public DataTest {
protected:
    // Writes a current version first, so that the launch does not reset the file under test. If
    // that file is the main one, the second write replaces the first, and the map must bring its
    // own version.
    void launchWith(const char* file, const Value::Map& map) {
        files().writeSave("KV_data_main", {{"DBVersion", "2"}});
        files().writeSave(file, map);
        launch();
    }
    // Reads from disk, so it shows what was saved and not what the running store holds.
    static Value saved(const char* file, const char* key) { return Value(files().readSave(file)).at(key); }
};

TEST_F(SaveStore, TheFirstStartWritesThreeFilesOfDefaults) {
    launch();
    Value::Map main{{"DBVersion", "2"},     {"InitializePlay", "0"}, {"ShowAttention", "0"},
                    {"CharaStageNow", "1"}, {"UnlockStoryNow", "0"}, {"UnlockForK", "0"},
                    {"CharaComplete", "0"}, {"EvolutionCount", "0"}, {"UnlockTalk", "0"}};
    const Value::Map sub{{"FoodNormalTimer", "9999999999.000000"},
                         {"FoodNormal", "0"},
                         {"FoodSpecial", "3"},
                         {"Experience", "0"},
                         {"Emotion", "0"},
                         {"ItemGem", "5"},
                         {"ItemEmoLike", "2"},
                         {"ItemEmoHate", "2"},
                         {"TalkEvent", "3"},
                         {"NadeNadeCount", "0"}};
    Value::Map settings{{"MovieAdEnable01", "1"}, {"InfoTimerLongFlg", "0"},   {"AdCharaTimerLongFlg", "0"},
                        {"DataOpeningNew", "1"},  {"DataCompleteBadNew", "0"}, {"DataForkNew", "0"},
                        {"AppReview", "0"},       {"Language", "-1"},          {"VolumeBgm", "1"},
                        {"VolumeSe", "2"},        {"VolumeVoice", "2"},        {"NotifEnabled", "1"}};
    // Stages 1 to 9 each have a progress key in the main file and a "new" mark in the settings.
    for (int stage = 1; stage <= 9; ++stage) {
        main["UnlockStory0" + std::to_string(stage)] = "0";
        settings["DataStoryNew0" + std::to_string(stage)] = "0";
    }
    EXPECT_EQ(files().readSave("KV_data_main"), main);
    EXPECT_EQ(files().readSave("KV_data_sub"), sub);
    EXPECT_EQ(files().readSave("KV_data_game"), settings);
    EXPECT_FALSE(host.saves.has("KV_data_debug"));
}

TEST_F(SaveStore, OnlyTheFileThatWasSavedOutlivesTheRun) {
    launch();
    // A quarter is exact in binary and short in decimal, so it can be compared for equality after
    // being stored as text.
    gdm().setFoodNormalTimer(1'700'000'000.25);
    gdm().setCharaStageNow(4);
    gdm().saveSubData();
    launch();
    EXPECT_EQ(gdm().getFoodNormalTimer(), 1'700'000'000.25);
    // The stage belongs to the main file, which was not saved, so it is back at its default.
    EXPECT_EQ(gdm().getCharaStageNow(), 1);
}

TEST_F(SaveStore, AnOldVersionIsResetButUnknownKeysStay) {
    files().writeSave("KV_data_sub", {{"ItemGem", "70"}, {"Stranger", "here"}});
    // Version 1 is not the current 2, so the sub file is reset as well, though it carries no
    // version itself. Known keys return to defaults and the old content goes to a backup.
    launchWith("KV_data_main", {{"DBVersion", "1"}, {"CharaStageNow", "5"}});
    EXPECT_EQ(saved("KV_data_main", "CharaStageNow"), Value("1"));
    EXPECT_EQ(saved("KV_data_sub", "ItemGem"), Value("5"));
    EXPECT_EQ(saved("KV_data_sub", "Stranger"), Value("here"));
    EXPECT_EQ(saved("KV_data_main.backup", "CharaStageNow"), Value("5"));
}

TEST_F(SaveStore, ADamagedMainFileResetsTheGameButNothingIsLost) {
    launch();
    gdm().setItemGem(70);
    gdm().setAppReview(true);
    gdm().saveDataAll();
    // Cut short, the file yields no version, and the game starts over as it does for an old one.
    host.saves.write("KV_data_main", "<plist><di");
    launch();
    EXPECT_EQ(gdm().getItemGem(), 5);
    EXPECT_EQ(host.saves.read("KV_data_main.damaged"), "<plist><di");

    host.saves.write("KV_data_main", "again");
    launch();
    // By the second reset the sub file holds only the default 5 gems. The backup must still have
    // the 70 from before the first reset, so a later reset may not replace it.
    EXPECT_EQ(saved("KV_data_sub.backup", "ItemGem"), Value("70"));
    EXPECT_EQ(saved("KV_data_game.backup", "AppReview"), Value("1"));
}

TEST_F(SaveStore, ADamagedSubFileReadsAsDefaultsAndLeavesProgressAlone) {
    host.saves.write("KV_data_sub", "?");
    launchWith("KV_data_main", {{"DBVersion", "2"}, {"CharaStageNow", "5"}});
    EXPECT_EQ(gdm().getCharaStageNow(), 5);
    EXPECT_EQ(gdm().getItemGem(), 5);
    gdm().saveSubData();
    // Saving after the damage does not put the defaults on disk: the file still reads as empty.
    EXPECT_TRUE(files().readSave("KV_data_sub").empty());
}

TEST_F(SaveStore, AnyStoredValueReadsAsSomeNumber) {
    // Text counts up to where its number ends, so " 12 gems" gives 12. Numbers too large for an
    // int stop at its limits, and NaN, plain words and lists give 0.
    const std::pair<Value, int> cases[] = {{" 12 gems", 12},
                                           {"-1", -1},
                                           {"abc", 0},
                                           {"nan", 0},
                                           {"99999999999999999999", INT_MAX},
                                           {7, 7},
                                           {1e6, 1'000'000},
                                           {-1e300, INT_MIN},
                                           {NAN, 0},
                                           {true, 1},
                                           {Value::List{"3"}, 0}};
    for (const auto& [stored, number] : cases) {
        SCOPED_TRACE(stored.asText());
        files().writeSave("KV_data_game", {{"AppReview", stored}, {"VolumeSe", stored}});
        launchWith("KV_data_sub", {{"ItemGem", stored}, {"FoodNormalTimer", stored}});
        EXPECT_EQ(gdm().getItemGem(), number);
        EXPECT_EQ(gdm().isAppReview(), number > 0);
        // Volume levels run from 0 to 2, so a stored 12 reads as 2 and -1 as 0.
        EXPECT_EQ(gdm().getVolumeLevelSE(), std::clamp(number, 0, 2));
        // The timer is a floating-point value, so a stored NaN could otherwise pass straight
        // through.
        EXPECT_TRUE(std::isfinite(gdm().getFoodNormalTimer()));
    }
}

TEST_F(SaveStore, OnceOnlyMarksCountFromOneAndOtherBitsFromZero) {
    launch();
    gdm().setInitPlay(1, true);
    gdm().setShowAttention(GameDM::ATT_TYPE::EmotionItemPopup, true);
    gdm().setUnlockStory(3, 2, true);
    gdm().setCharaCompleteBit(0b111);
    gdm().setCharaComplete(1, false);
    gdm().saveMainData();
    // Counted from one, mark 1 is the lowest bit.
    EXPECT_EQ(saved("KV_data_main", "InitializePlay"), Value("1"));
    EXPECT_EQ(saved("KV_data_main", "ShowAttention"), Value("2"));
    // Counted from zero, number 2 is the third bit, worth 4.
    EXPECT_EQ(saved("KV_data_main", "UnlockStory03"), Value("4"));
    // Clearing bit 1 of 0b111 leaves 0b101, which is 5.
    EXPECT_EQ(saved("KV_data_main", "CharaComplete"), Value("5"));
    EXPECT_FALSE(gdm().isInitPlay(0));
    // Counting from one means subtracting 1, which would overflow for this number.
    EXPECT_FALSE(gdm().isInitPlay(INT_MIN));
}

TEST(BitFlags, ANumberOutsideTheIntIsOffAndCannotBeSet) {
    // Bit 31 is the sign, and shifting an int by a negative number or by 32 and more is undefined.
    // The flags value -1 has all bits set, so only a range check can make the answer false.
    for (const int number : {INT_MIN, -1, 31, 32, INT_MAX}) {
        EXPECT_FALSE(GameDM::checkBitFlag(-1, number)) << number;
        EXPECT_EQ(GameDM::setBitFlag(5, number, true), 5) << number;
    }
    EXPECT_TRUE(GameDM::checkBitFlag(1 << 30, 30));
}

TEST_F(SaveStore, CompletionCountsWholeNormalStagesAndTheFourBranchEndings) {
    launch();
    gdm().setUnlockStoryBit(4, 0b011);
    gdm().setUnlockStoryBit(8, 0b111);
    gdm().setCharaComplete(4, true);
    // Stage 4 has just two of its three parts, and neither stage 8 nor ending 4 counts.
    EXPECT_EQ(gdm().getCmpPer(), 0);
    for (int stage = 1; stage <= 3; ++stage) gdm().setUnlockStoryBit(stage, 0b111);
    gdm().setCharaCompleteBit(0b11);
    // Seven stages and four endings make 11 parts. Stages 1 to 3 and two endings are 5 of them,
    // and 5 / 11 is 45 percent, rounded down.
    EXPECT_EQ(gdm().getCmpPer(), 45);
    for (int stage = 4; stage <= 7; ++stage) gdm().setUnlockStoryBit(stage, 0b111);
    gdm().setCharaCompleteBit(0b1111);
    EXPECT_EQ(gdm().getCmpPer(), 100);
}

TEST_F(SaveStore, TheStrokeCountStopsAtItsCap) {
    // One below the cap: the first call reaches it and the second changes nothing.
    launchWith("KV_data_sub", {{"NadeNadeCount", "999999998"}});
    gdm().addNadeNadeCount();
    gdm().addNadeNadeCount();
    EXPECT_EQ(gdm().getNadeNadeCount(), 999'999'999);
}

TEST_F(SaveStore, TheDebugLogKeepsLinesOnlyWhenSwitchedOn) {
    launch();
    gdm().addDebugLog("checkpoint");
    gdm().saveDebugData();
    launch();
    EXPECT_TRUE(host.saves.has("KV_data_debug"));
    // The file is written either way; the build's switch decides whether the line is in it.
    EXPECT_EQ(gdm().getDebugLog().size(), DEBUG_LOG_ENABLED ? 1u : 0u);
}

}  // namespace
}  // namespace game
