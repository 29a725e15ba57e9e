// Food, stroking and the two gauges.
#include <climits>

#include "play/MainScreenJourney.h"

namespace play {
namespace {

using testing::Contains;

using Feeding = MainScreenJourney;
using Stroking = MainScreenJourney;
using OddSaves = MainScreenJourney;

const Look kExperienceFill = withPicture("main_ui_gage_EXP2.png");
const Look kEmotionFill = withPicture("main_ui_gage_emo_2.png");
const Look kHeart = withPicture("esa_like.png");

TEST_F(Feeding, FoodFallsUpToTwentyAndEachOneEatenIsReplaced) {
    startAt();
    // Far longer than twenty falls need, so the count shows the limit and not merely how far the
    // falling has got.
    wait(70s);
    EXPECT_EQ(count(lyingFood()), 20);
    EXPECT_EQ(saved("FoodNormal"), 20);

    eatOneFood();
    EXPECT_EQ(count(lyingFood()), 19);
    wait(4s);
    EXPECT_EQ(count(lyingFood()), 20);
    EXPECT_EQ(saved("Experience"), kPerFood);
    // The empty gauge is 111 wide and the full one 111 + 524 = 635; one food adds its share of the
    // 524.
    EXPECT_NEAR(find(kExperienceFill).size().width, 111 + 524.0 * kPerFood / kFull, 0.01);
    EXPECT_THAT(sounds(), Contains("se_eat.mp3"));
}

TEST_F(Feeding, NothingFallsUnderAPopupAndATouchFromThenStaysDead) {
    startAt({.saves = {{"FoodNormal", 1}}});
    post("ce_GameStop");
    // The finger goes down while play is stopped and stays down. After play resumes, moving it
    // over the food must not eat, since a touch counts only if it began during play.
    down({5, 5});
    wait(10s);
    post("ce_GameStart");
    move(centreOf(lyingFood()));
    EXPECT_EQ(count(lyingFood()), 1);
}

TEST_F(Feeding, FoodKeepsFallingWhileThePlayerIsAway) {
    // Fifteen foods lie when the game goes away. Ten seconds are worth four more, which makes 19;
    // a minute would bring 24 and stops at twenty. 1e12 seconds would make more foods than a
    // 32-bit int can count, and a clock set back adds none.
    const struct {
        double away;
        int lying;
    } cases[] = {{10.5, 19}, {60, 20}, {1e12, 20}, {-3600, 15}};
    for (const auto& c : cases) {
        startAt({.saves = {{"FoodNormal", 14}}});
        wait(3.5s);  // The fifteenth falls, and the time is saved.
        background();
        moveClock(Seconds(c.away) - 1.5s + 0.4s);
        foreground();
        EXPECT_EQ(count(lyingFood()), c.lying) << c.away;
    }
    restart(2h);
    EXPECT_EQ(count(lyingFood()), 20);
}

TEST_F(Feeding, ComingBackDoesNotLayEatenFoodDownAgain) {
    startAt({.stage = 7, .saves = {{"FoodNormal", 20}}});
    // Half of the twenty are eaten, and the absence takes no time. Coming back must start from the
    // ten left, not from the number at the launch.
    for (int food = 0; food < 10; ++food) eatOneFood();
    wait(0.5s);
    background();
    foreground();
    EXPECT_EQ(count(lyingFood()), 10);
}

TEST_F(Feeding, UnderAPopupEachSecondAwayBringsItsFoodOnce) {
    startAt({.saves = {{"FoodNormal", 0}}});
    waitUntil([&] { return saved("FoodNormal") == 1; });
    openPopupWith(kSettingsButton);
    // Nothing falls under the popup, so the four foods a round come from the ten seconds away
    // alone. If the time of the last fall did not move on, the second absence would pay for the
    // first one again.
    for (const int lying : {5, 9, 13}) {
        background();
        moveClock(10s);
        foreground();
        EXPECT_EQ(count(lyingFood()), lying);
    }
}

TEST_F(Feeding, AKillAfterTheGameWentAwayGivesNothingBackThatWasEaten) {
    startAt({.saves = {{"FoodNormal", 10}}});
    for (int food = 0; food < 3; ++food) eatOneFood();
    wait(0.5s);
    openPopupWith(kSettingsButton);
    // Going away is what writes the state here, so the kill straight after it must find the three
    // meals as 10 - 3 = 7 foods and their experience together.
    background();
    kill();
    EXPECT_EQ(saved("FoodNormal"), 7);
    EXPECT_EQ(saved("Experience"), 3 * kPerFood);
    restart();
    EXPECT_EQ(count(lyingFood()), 7);
}

// The experience arrives with the count-up, a little after the touch; a save in between must not lose both.
TEST_F(Feeding, AKillDuringThreeQuickMealsKeepsEveryFoodOrItsExperience) {
    // Frames lie closest together from 16 to 21, where the count-up of the first meals is to be
    // expected. A save on either side of it must agree with itself.
    for (const int frames : {0, 1, 2, 5, 10, 16, 17, 18, 19, 20, 21, 25, 40}) {
        SCOPED_TRACE(frames);
        startAt({.saves = {{"FoodNormal", 10}}});
        wait(0.2s);
        for (int i = 0; i < 3; ++i) {
            eatOneFood();
            wait(Seconds(1 / 60.0));
        }
        wait(Seconds(frames / 60.0));
        background();
        kill();
        // The sum is what must hold: each of the ten foods is still lying or has become kPerFood
        // of experience. 8 foods with two meals counted is right; 7 with two would have lost one.
        EXPECT_EQ(saved("FoodNormal") + saved("Experience") / kPerFood, 10)
            << saved("FoodNormal") << " " << saved("Experience");
        restart();
        wait(1s);
        EXPECT_EQ(count(lyingFood()) + saved("Experience") / kPerFood, 10);
    }
}

// The food that fills the gauge, and a kill at each frame until its count-up.
TEST_F(Feeding, AKillAroundTheFoodThatFillsTheGaugeKeepsTheFoodOrTheFullGauge) {
    for (const int frames : {0, 1, 10, 17, 18, 19, 30, 60}) {
        SCOPED_TRACE(frames);
        // One food short of full and with every event marked as read, so no story comes between
        // the full gauge and the evolution.
        startAt(
            {.experience = kFull - kPerFood, .saves = {{"FoodNormal", 5}, {"UnlockStoryNow", kEveryEvent}}});
        wait(0.2s);
        eatOneFood();
        wait(Seconds(frames / 60.0));
        background();
        kill();
        // Before the count-up, after it, or after the evolution that spends the full gauge.
        const std::tuple<int, int, int> state{saved("FoodNormal"), saved("Experience"),
                                              saved("CharaStageNow")};
        EXPECT_THAT(state, testing::AnyOf(std::tuple{5, kFull - kPerFood, 1}, std::tuple{4, kFull, 1},
                                          std::tuple{4, 0, 2}));
    }
}

// The time of the last fall follows a change of the clock in play, like the timers' starts.
TEST_F(Feeding, AClockMovedDuringPlayJustBeforeGoingAwayGivesAndTakesNoFood) {
    // A day forward is not time away, so half a second adds nothing to the fifteen. A day back
    // must not hide the ten real minutes that follow, which fill the floor to twenty.
    const struct {
        double step;
        double away;
        int lying;
    } cases[] = {{86400, 0.5, 15}, {-86400, 600, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        startAt({.saves = {{"FoodNormal", 14}}});
        wait(3.5s);  // The fifteenth falls, and the time is saved.
        moveClock(Seconds(c.step));
        wait(0.5s);
        background();
        moveClock(Seconds(c.away));
        foreground();
        wait(0.1s);
        EXPECT_EQ(count(lyingFood()), c.lying);
    }
}

TEST_F(Feeding, EatingTheSpareFoodOfACatchUpDuringAFallLeavesNoDebt) {
    startAt({.saves = {{"FoodNormal", 0}}});
    waitUntil([&] { return saved("FoodNormal") == 1; });
    // Leaves and returns while a food is on its way, so the catch-up lays one down besides it.
    background();
    foreground();
    wait(1.1s);
    ASSERT_EQ(count(lyingFood()), 2);
    eatOneFood();
    eatOneFood();
    wait(2s);
    // If the spare food were set off against later falls, the next one would be swallowed and none
    // would lie here.
    EXPECT_EQ(saved("FoodNormal"), 1);
}

TEST_F(Feeding, FoodAndHeartsReachTheirGaugesOnTheTallestCanvas) {
    startAt({.size = {450, 1000}, .saves = {{"FoodNormal", 1}}});
    // Waits until the two boxes overlap, and for at most 0.3 seconds: a flight aimed beside the
    // gauge on this narrow canvas would run into the limit.
    const auto reaches = [&](const Look& flyer, const char* gauge) {
        waitUntil([&] { return find(withPicture(gauge)).boxOnCanvas().touches(find(flyer).boxOnCanvas()); },
                  0.3s);
    };
    eatOneFood();
    reaches(withPicture("esa_01.png"), "main_ui_gage_EXP.png");
    stroke();
    wait(0.6s);
    tap(kHeart);
    reaches(kHeart, "main_ui_gage_emo.png");
}

TEST_F(Feeding, AfterAnEndingFoodCountsDouble) {
    // One bit set in CharaComplete, a single ending reached, is enough for the double value.
    startAt({.saves = {{"CharaComplete", 0b1000}}});
    eatOneFood();
    wait(3s);
    EXPECT_EQ(saved("Experience"), 2 * kPerFood);
}

TEST_F(Stroking, AHeartThatIsGatheredRaisesTheEmotionAndTheHintGoesForGood) {
    // One heart adds 2, so 6998 lands exactly on 7000, where the gauge's decoration changes to its
    // second picture.
    startAt({.emotion = 6998, .saves = {{"ShowAttention", 0}}});
    EXPECT_TRUE(sees(withPicture("attention01.png")));
    stroke();
    EXPECT_FALSE(sees(withPicture("attention01.png")));
    wait(0.6s);
    tap(kHeart);
    wait(0.4s);
    EXPECT_FALSE(sees(kHeart));
    EXPECT_TRUE(sees(withPicture("main_ui_gage_emo_deco_2.png")));

    restart();
    EXPECT_EQ(saved("Emotion"), 7000);
    EXPECT_EQ(saved("NadeNadeCount"), 1);
    EXPECT_FALSE(sees(withPicture("attention01.png")));
}

TEST_F(Stroking, AtMostTwentyHeartsWaitAndNotForEver) {
    startAt();
    // Five more than may wait. The extra strokes add no hearts, and those that fade ungathered add
    // no emotion. The stroke at the end shows that the faded ones have freed their places.
    stroke(25);
    wait(20s);
    EXPECT_EQ(count(kHeart), 20);
    wait(1s);
    EXPECT_EQ(count(kHeart), 0);
    EXPECT_EQ(saved("Emotion"), 0);
    stroke();
    EXPECT_EQ(count(kHeart), 1);
}

TEST_F(Stroking, TheHairStopsSwayingWithTheHead) {
    startAt({.stage = 5});
    const Look hair = anything().tagged(2).in(anything().tagged(0).in(ofClass("CharaMini")));
    // Stops the game only once the hair is seen turned; otherwise a rotation of 0 afterwards would
    // prove nothing.
    waitUntil([&] { return find(hair).rotation() != 0; });
    post("ce_GameStop");
    wait(0.2s);
    EXPECT_EQ(find(hair).rotation(), 0);
}

TEST_F(OddSaves, ValuesOutOfRangePlayAsTheNearest) {
    // Each value is drawn into its range: the first stage, both gauges at their empty sizes of 111
    // and 16, and a floor counted from 0, so that one fall makes 1 and not -6.
    startAt({.stage = INT_MIN, .experience = -5, .emotion = INT_MIN, .saves = {{"FoodNormal", -7}}});
    EXPECT_TRUE(sees(withPicture("bg_main_01.png")));
    EXPECT_EQ(find(kExperienceFill).size().width, 111);
    EXPECT_EQ(find(kEmotionFill).size().height, 16);
    wait(3s);
    EXPECT_EQ(saved("FoodNormal"), 1);

    // The other end: the last stage's food, three hundred pieces of it, and gauges at their full
    // sizes of 635 and 128.
    startAt(
        {.stage = INT_MAX, .experience = INT_MAX, .emotion = INT_MAX, .saves = {{"FoodNormal", INT_MAX}}});
    EXPECT_EQ(count(lyingFood() && withPicture("esa_09.png")), 300);
    EXPECT_EQ(find(kExperienceFill).size().width, 635);
    EXPECT_EQ(find(kEmotionFill).size().height, 128);
    // A loss this large must stop at 0. The sum has to be limited without running out of the range
    // of an int.
    post("ce_EmoCounterUpDown", INT_MIN);
    EXPECT_EQ(saved("Emotion"), 0);
}

TEST_F(OddSaves, AStageTableWithoutFaceCountOrMaximumStillPlays) {
    constexpr int kFaceCount = 6, kMaximum = 16;
    startAt();
    std::string table;
    for (int key = 0; key <= 18; ++key) {
        // Writes one value a line, the stages of a key side by side in order. The game finds a
        // value by its place, so blanked cells become "0" and are not left out.
        for (int stage = 1; stage <= game::MAX_STAGE; ++stage) {
            const bool blank = key == kFaceCount || key == kMaximum;
            table +=
                (blank ? "0" : game::ParamLoader::getStageParam(game::KEY_STAGE_PARAM(key), stage)) + "\n";
        }
    }
    replaceAsset("db_stage_param", table);
    restart();
    // With a maximum of 0 the gauge's share cannot be had by dividing; it must show the empty
    // width. The changing face and the story after one food show that play goes on.
    EXPECT_EQ(find(kExperienceFill).size().width, 111);
    waitUntil(withPicture("*_2.png").in(ofClass("CharaMini")), 10s);
    eatOneFood();
    waitUntil(story());
}

}  // namespace
}  // namespace play
