/*
 * Checks the rules of the gauge as plain functions without a scene. A meal is added by feed, which
 * caps the sum and names the most important thing that happened, and the stage then decides
 * through afterFullGauge and endingFor what a full gauge leads to.
 */
#include "game/main/gauges/GaugeRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

TEST(GaugeRules, AMealReportsTheLastMarkThatItPassed) {
    using enum GaugeMark;
    const struct {
        int before, amount, maximum;
        bool special;
        int after;
        GaugeMark result;
    } cases[] = {
        {319, 10, 1000, false, 329, None},
        {320, 10, 1000, false, 330, FirstMark},
        {330, 10, 1000, false, 340, None},
        {330, 100, 1000, true, 430, SpecialFoodCounted},
        {0, 660, 1000, true, 660, SecondMark},
        {650, 500, 1000, true, 1000, Full},
        {1000, 10, 1000, false, 1000, Full},  // So a full gauge in a save still leads on.
        {0, 10, 0, false, 0, Full},
        {INT_MAX - 1, INT_MAX, INT_MAX, true, INT_MAX, Full},
    };
    for (const auto& c : cases) {
        const Meal meal = feed(c.before, c.amount, c.maximum, c.special);
        EXPECT_EQ(meal.experience, c.after) << c.before << " + " << c.amount;
        EXPECT_EQ(meal.result, c.result) << c.before << " + " << c.amount;
    }
}

TEST(GaugeRules, OnlyTheNormalStagesBeforeTheLastKnowTheirNextStageWhenFull) {
    using enum AfterFullGauge;
    for (int stage = 1; stage < STAGE_NORMAL; ++stage) EXPECT_EQ(afterFullGauge(stage), Evolution) << stage;
    EXPECT_EQ(afterFullGauge(STAGE_NORMAL), Fork);
    EXPECT_EQ(afterFullGauge(8), Ending);
    EXPECT_EQ(afterFullGauge(9), Ending);
}

// The limit of 7000 itself still earns the good ending. The stage chooses between the pairs 1 and
// 2 or 3 and 4.
TEST(GaugeRules, SevenTenthsOfTheEmotionEarnTheGoodEnding) {
    EXPECT_EQ(endingFor(8, 7000), 1);
    EXPECT_EQ(endingFor(8, 6999), 2);
    EXPECT_EQ(endingFor(9, 7000), 3);
    EXPECT_EQ(endingFor(9, 6999), 4);
}

}  // namespace
}  // namespace game
