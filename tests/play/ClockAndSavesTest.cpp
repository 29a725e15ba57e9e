// Changes of the clock away from the main screen, and kills between two saves.
#include "game/data/GameDM.h"
#include "game/data/ParamLoader.h"
#include "game/data/Services.h"
#include "play/MainScreenJourney.h"

namespace play {
namespace {

const Look kTitleText = anyText().in(ofClass("TitleLayer"));
const Look kCakeBar = ofClass("ExpLargeButton");
const Look kCakeCount = withPicture("main_ui_EXP_up_*").in(kCakeBar);
const Look kVideoButton = itemButton(kGemVideo);

class ClockAwayFromPlay : public MainScreenJourney {
protected:
    // Launches on the saves and stops on the title screen, with frames running.
    void toTitle(const Start& start) {
        writeSaves(start);
        launch(start);
        waitUntil(kTitleText);
        wait(1s);
    }
    // Then moves the clock there, and goes on to the main screen.
    void changeClockOnTheTitle(const Start& start, Seconds change) {
        toTitle(start);
        moveClock(change);
        wait(2s);
        passTitle();
    }
};

// A wall clock moved on the title screen is a change during a run of the game: it gives nothing and takes
// nothing. Each case is run with no change too, which must hold the same.
const Seconds kTitleChanges[] = {0s, 1h, -1h};

TEST_F(ClockAwayFromPlay, ClockMovedOnTheTitleGivesNoFood) {
    for (const Seconds change : kTitleChanges) {
        SCOPED_TRACE(change.count());
        changeClockOnTheTitle({.saves = {{"FoodNormal", 0}, {"FoodNormalTimer", kFirstEvening}}}, change);
        wait(0.5s);
        EXPECT_LE(count(lyingFood()), 3);
        EXPECT_LE(saved("FoodNormal"), 3);
    }
}

TEST_F(ClockAwayFromPlay, ClockMovedOnTheTitleGivesNoStarCake) {
    for (const Seconds change : kTitleChanges) {
        SCOPED_TRACE(change.count());
        changeClockOnTheTitle({.stage = 2,
                               .saves = {{"FoodSpecial", 2}, {"UnlockStoryNow", kEveryEvent}},
                               .store = {{"TimeNo6", int(kFirstEvening)}}},
                              change);
        wait(1.5s);
        EXPECT_EQ(saved("FoodSpecial"), 2);
        EXPECT_EQ(pictureOf(kCakeCount), "main_ui_EXP_up_2.png");
    }
}

// The item video's five minutes, started just before the launch.
TEST_F(ClockAwayFromPlay, ClockMovedOnTheTitleDoesNotEndTheItemVideoLock) {
    for (const Seconds change : kTitleChanges) {
        SCOPED_TRACE(change.count());
        changeClockOnTheTitle({.store = {{"GameTime", 5}, {"ItemStartTime", int(kFirstEvening)}}}, change);
        openPopupWith(kItemButton);
        EXPECT_FALSE(isEnabled(kVideoButton))
            << "ItemStartTime " << saved("ItemStartTime") << " now " << int(now());
    }
}

// The guide's pause of 150 seconds, started just before the launch.
TEST_F(ClockAwayFromPlay, ClockMovedOnTheTitleDoesNotBringTheGuideEarly) {
    for (const Seconds change : kTitleChanges) {
        SCOPED_TRACE(change.count());
        changeClockOnTheTitle({.store = {{"GameTime", 5}, {"InfoCharaStartTime", int(kFirstEvening)}}},
                              change);
        const double from = now();
        waitUntil(withPicture("info_chara_0*"), 200s);
        EXPECT_GT(now() - from, 100) << "InfoCharaStartTime " << saved("InfoCharaStartTime");
    }
}

// Before the saves are loaded: the first frames of the splash.
TEST_F(ClockAwayFromPlay, ClockForwardOnTheSplashGivesNoStarCake) {
    const Start start{.stage = 2,
                      .saves = {{"FoodSpecial", 2}, {"UnlockStoryNow", kEveryEvent}},
                      .store = {{"TimeNo6", int(kFirstEvening)}}};
    writeSaves(start);
    launch(start);
    wait(0.05s);
    moveClock(1h);
    wait(0.05s);
    passTitle();
    wait(1.5s);
    EXPECT_EQ(saved("FoodSpecial"), 2) << "TimeNo6 " << saved("TimeNo6") << " now " << int(now());
    EXPECT_EQ(pictureOf(kCakeCount), "main_ui_EXP_up_2.png") << "TimeNo6 " << saved("TimeNo6");
}

using ClockInPlay = MainScreenJourney;

// Food eaten from a full floor by touches that reach the game after the clock went back, before the frame
// that notices it: the floor's time is taken then, on the new clock, and must not be moved once more. Coming
// back from the background counts only the time away.
TEST_F(ClockInPlay, FoodEatenFromAFullFloorJustAfterAClockChangeDoesNotComeBackAtOnce) {
    for (const Seconds change : {Seconds(0), Seconds(-3600), Seconds(-86400)}) {
        SCOPED_TRACE(change.count());
        startAt({.saves = {{"FoodNormal", 20}}});
        waitUntil(lyingFood());
        wait(1s);
        moveClock(change);
        for (int eaten = 0; eaten < 5; ++eaten) eatOneFood();
        wait(0.5s);
        stayAway(0s);
        wait(0.2s);
        EXPECT_LE(count(lyingFood()), 16)
            << "FoodNormalTimer " << savedValue("FoodNormalTimer").asText() << " now " << now();
    }
}

// While play is stopped no fall takes a new time, so the time of the last fall is all that counts the time
// away. A change of any size, undone, leaves it where it was: one far ahead, past the year 2286, too.
TEST_F(ClockInPlay, AClockSetFarAheadAndBackUnderAPopupKeepsTheTimeAwayForTheFood) {
    for (const Seconds far : {Seconds(0), Seconds(1e10)}) {
        SCOPED_TRACE(far.count());
        startAt({.saves = {{"FoodNormal", 0}, {"FoodNormalTimer", kFirstEvening}}});
        tap(kSettingsButton);
        wait(1s);
        const double lastFall = game::gdm().getFoodNormalTimer();
        moveClock(far);
        wait(1s);
        moveClock(-far);
        wait(1s);
        EXPECT_NEAR(game::gdm().getFoodNormalTimer(), lastFall, 0.001);
        restart(10min);
        wait(0.5s);
        EXPECT_EQ(count(lyingFood()), 20);
    }
}

// After a clock set back while the game was away, the last fall lies ahead of the clock. It counts as now, as
// a timer's start does, so that the next time away brings its food.
TEST_F(ClockInPlay, AClockSetBackWhileAwayDoesNotSwallowTheNextTimeAway) {
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched ? "set back before a launch" : "set back in the background");
        startAt({.saves = {{"FoodNormal", 0}, {"FoodNormalTimer", kFirstEvening}}});
        if (relaunched) {
            restart(-24h);
        } else {
            stayAway(-24h);
        }
        tap(kSettingsButton);  // No fall takes a new time.
        wait(1s);
        stayAway(8h);
        wait(0.5s);
        EXPECT_EQ(count(lyingFood()), 20)
            << "FoodNormalTimer " << savedValue("FoodNormalTimer").asText() << " now " << now();
    }
}

using KillBetweenSaves = MainScreenJourney;

// A star cake is spent at the tap, and its experience comes with the count-up two seconds later.
TEST_F(KillBetweenSaves, AKillJustAfterASpecialFoodKeepsTheCakeOrItsExperience) {
    for (const Seconds before : {Seconds(0), Seconds(0.2), Seconds(1), Seconds(1.9), Seconds(2.5)}) {
        SCOPED_TRACE(before.count());
        startAt({.stage = 2, .saves = {{"FoodSpecial", 3}, {"UnlockStoryNow", kEveryEvent}}});
        tap(anyButton().in(kCakeBar));
        wait(before);
        if (before > 0s) background();
        kill();
        EXPECT_TRUE(saved("FoodSpecial") == 3 || saved("Experience") > 0)
            << "FoodSpecial " << saved("FoodSpecial") << " Experience " << saved("Experience");
    }
}

// A cake tapped while a food is still on its way to the gauge, on a full floor, so that nothing falls
// between.
TEST_F(KillBetweenSaves, AKillAfterACakeEatenJustAfterAFoodKeepsEachOrItsExperience) {
    // Read while the game runs: the tables are the game's.
    const auto perStage = [](game::KEY_STAGE_PARAM key) {
        return std::stoi(game::ParamLoader::getStageParam(key, 2));
    };
    for (const Seconds cakeAfter : {Seconds(0.05), Seconds(0.2)}) {
        for (const Seconds killAfter : {Seconds(0), Seconds(0.05), Seconds(0.5), Seconds(1.5), Seconds(3)}) {
            SCOPED_TRACE(std::to_string(cakeAfter.count()) + " " + std::to_string(killAfter.count()));
            startAt({.stage = 2,
                     .saves = {{"FoodNormal", 20}, {"FoodSpecial", 3}, {"UnlockStoryNow", kEveryEvent}}});
            const int perFood = perStage(game::KEY_STAGE_PARAM::FoodExperience);
            const int perCake = perStage(game::KEY_STAGE_PARAM::SpecialFoodExperience);
            eatOneFood();
            wait(cakeAfter);
            tap(anyButton().in(kCakeBar));
            wait(killAfter);
            background();
            kill();
            EXPECT_EQ(saved("FoodNormal") * perFood + saved("Experience"),
                      20 * perFood + (3 - saved("FoodSpecial")) * perCake);
        }
    }
}

// The sub file is written at a change of the clock: between the touch and the count-up, too.
TEST_F(KillBetweenSaves, AKillJustAfterAClockChangeWhileAFoodIsOnItsWayKeepsIt) {
    for (const Seconds before : {Seconds(0.05), Seconds(0.2), Seconds(0.4), Seconds(0.6)}) {
        SCOPED_TRACE(before.count());
        startAt({.saves = {{"FoodNormal", 10}}});
        eatOneFood();
        wait(before);
        moveClock(1h);
        wait(0.05s);
        kill();
        EXPECT_TRUE(saved("FoodNormal") == 10 || saved("Experience") == kPerFood)
            << "FoodNormal " << saved("FoodNormal") << " Experience " << saved("Experience");
        EXPECT_LE(saved("FoodNormal") + saved("Experience") / kPerFood, 11);
    }
}

// The store is written in the frame that sees the change; a kill in the next one keeps the wait.
TEST_F(KillBetweenSaves, AKillJustAfterAClockChangeKeepsTheStarCakesHour) {
    for (const Seconds change : {-1h, 1h, -24h, 24h}) {
        SCOPED_TRACE(change.count());
        startAt({.stage = 2, .saves = {{"FoodSpecial", 3}, {"UnlockStoryNow", kEveryEvent}}});
        tap(anyButton().in(kCakeBar));
        wait(3.5s);
        moveClock(change);
        wait(0.05s);
        kill();
        restart();
        wait(1.1s);
        EXPECT_EQ(saved("FoodSpecial"), 2);
        EXPECT_THAT(textOf(withTextPart(":").in(kCakeBar)), testing::StartsWith("0:59:"));
    }
}

}  // namespace
}  // namespace play
