/*
 * Feeds the text, rounding, geometry and date helpers plain values and compares the results, with
 * the extremes of int and long long among them. The text and geometry cases need no engine. The
 * date case does, because the date is taken from the host's clock, which the test sets.
 */
#include "game/toolkit/QBUtil.h"

#include <climits>

#include "game/Prelude.h"
#include "support/EngineTest.h"

namespace game {
namespace {

TEST(QBUtilText, DigitsAreGroupedFromTheRight) {
    // The sign takes no part in the grouping, so -12 in ones is -1,2 and not -,1,2. A group of
    // zero or less, or one longer than the number, leaves the digits unbroken. INT_MIN is here
    // because its magnitude does not fit an int.
    const std::tuple<int, int, const char*> cases[] = {{0, 3, "0"},
                                                       {-123, 3, "-123"},
                                                       {1000000, 3, "1,000,000"},
                                                       {-12, 1, "-1,2"},
                                                       {INT_MIN, 3, "-2,147,483,648"},
                                                       {1234, 0, "1234"},
                                                       {1234, INT_MIN, "1234"},
                                                       {1234, INT_MAX, "1234"}};
    for (const auto& [value, group, text] : cases)
        EXPECT_EQ(QBUtil::convertCommaSeparatedNumber(value, group), text);
    EXPECT_EQ(QBUtil::convertCommaSeparatedNumberLongLong(LLONG_MIN, 10), "-922337203,6854775808");
}

TEST(QBUtilText, HoursDoNotWrap) {
    EXPECT_EQ(QBUtil::formatTime01(3725), "1:02:05");
    EXPECT_EQ(QBUtil::formatTime01(90000), "25:00:00");
}

TEST(QBUtilText, AJapaneseUnitIsUsedOnlyAboveItsValue) {
    // The comparison is strict: 10000 equals its unit and stays in digits, while 20000 is above
    // it. A part that is zero is left out, as between 億 and the last 1, and a negative amount
    // gives an empty text.
    const std::pair<long long, const char*> cases[] = {{123456789, "1億2345万6789"},
                                                       {100000001, "1億1"},
                                                       {20000, "2万"},
                                                       {10000, "10000"},
                                                       {0, "0"},
                                                       {-5, ""}};
    for (const auto& [value, text] : cases) EXPECT_EQ(QBUtil::formatMoneyYenText(value, false), text);
    EXPECT_EQ(QBUtil::formatMoneyYenText(0, true), "0円");
}

TEST(QBUtilText, RoundingTakesHalvesAwayAndNeverOverflows) {
    // -1.25 is exact in binary, so this is a true half and not one made by float error.
    EXPECT_EQ(QBUtil::round_d(-1.25f, 1), -1.3f);
    EXPECT_EQ(QBUtil::round_n(1235, 2), 1240);
    EXPECT_EQ(QBUtil::round_n(1235, 1), 1235);
    // Rounded up this would be 2147483650, which no int holds, so the value stays at the limit.
    EXPECT_EQ(QBUtil::round_n(INT_MAX, 2), INT_MAX);
    EXPECT_EQ(QBUtil::round_n(INT_MAX, INT_MAX), 0);
}

TEST(QBUtilText, ACutCharacterAndAnEndlessReplacementBothEnd) {
    // The last two bytes begin a four-byte character that is cut short; they stay together as one
    // piece.
    EXPECT_EQ(QBUtil::separateString("星éa\xF0\x9F"), (std::vector<std::string>{"星", "é", "a", "\xF0\x9F"}));
    std::string text = "a星";
    // The new text contains the word it replaces, so a search that began again each time would
    // find it for ever. The result shows two replacements, a to ab to abb.
    QBUtil::replaceWordInString(text, "a", "ab");
    EXPECT_EQ(text, "abb星");
}

TEST(QBUtilGeometry, PositiveDegreesTurnClockwise) {
    EXPECT_LT(QBUtil::getDistancePoint(QBUtil::getRotationPoint({10, 20}, {10, 10}, 90), {20, 10}), 1e-4f);
    EXPECT_FLOAT_EQ(QBUtil::getAnglePoint({0, 5}, {0, 0}), -90);
    // The strip runs 10 to the right from the origin. Turned 45 degrees clockwise it points down
    // and right, through (5, -5), about 7.1 along.
    EXPECT_TRUE(QBUtil::containsPointWithRotation({0, -1, 10, 2}, {5, -5}, {0, 0}, 45));
    EXPECT_FALSE(QBUtil::containsPointWithRotation({0, -1, 10, 2}, {5, 5}, {0, 0}, 45));
}

TEST(QBUtilGeometry, SegmentsMeetWhenTheyCrossOrTouch) {
    EXPECT_TRUE(QBUtil::checkLineIntersect({0, 0}, {4, 4}, {0, 4}, {4, 0}));
    EXPECT_TRUE(QBUtil::checkLineIntersect({0, 0}, {4, 4}, {2, 2}, {4, 0}));
    EXPECT_FALSE(QBUtil::checkLineIntersect({0, 0}, {4, 4}, {3, 2}, {4, 0}));
    // On the same line, but with a gap between (1, 1) and (2, 2).
    EXPECT_FALSE(QBUtil::checkLineIntersect({0, 0}, {1, 1}, {2, 2}, {3, 3}));
}

TEST(QBUtilGeometry, PointsAreFoundAlongALine) {
    EXPECT_EQ(QBUtil::getDivideExternally({0, 0}, {3, 4}, 5), (Vec2{6, 8}));
    EXPECT_EQ(QBUtil::getPointBetweenTwoPoints({10, 10}, {0, 5}, 2), (Vec2{8, 9}));
    EXPECT_EQ(QBUtil::getPointBetweenTwoPoints({1, 1}, {9, 9}, 2), Vec2{});
    EXPECT_EQ(QBUtil::getLineYFromX(4, {0, 1}, {2, 2}), 3);
    // The cross product of the line and the way to the point: 2 * 3 - 0 * 1 = 6, positive to the
    // left of the direction.
    EXPECT_EQ(QBUtil::judgeLineSide({0, 0}, {2, 0}, {1, 3}), 6);
}

TEST(QBUtilGeometry, TurnedRectanglesCollideByTheirOutlines) {
    const Rect bar{-10, -1, 20, 2};
    const Rect above{-2, 6, 4, 2};
    EXPECT_FALSE(QBUtil::collidingWithRotationRect(bar, 0, {}, above, 0, above.centre(), 0));
    // Upright, the bar spans y from -10 to 10 and cuts through the other, which lies at 6 to 8.
    EXPECT_TRUE(QBUtil::collidingWithRotationRect(bar, 90, {}, above, 0, above.centre(), 0));
    EXPECT_FALSE(QBUtil::collidingWithRotationRect(bar, 90, {}, above, 0, above.centre(), 5));
    // The bar lies wholly inside the big square, so no edges cross and this is no collision.
    EXPECT_FALSE(QBUtil::collidingWithRotationRect(bar, 90, {}, {-50, -50, 100, 100}, 0, {}, 0));
}

using QBUtilClock = support::EngineTest;

TEST_F(QBUtilClock, TheDateIsTheHostsInLocalTime) {
    // tm counts months from 0 and years from 1900, so this is 5 March 2024. Noon keeps an hour of
    // summer time from changing the day.
    std::tm noon{.tm_hour = 12, .tm_mday = 5, .tm_mon = 2, .tm_year = 124};
    host.now = static_cast<double>(std::mktime(&noon)) + 0.5;
    EXPECT_EQ(QBUtil::getNowDateInt(), 20240305);
}

}  // namespace
}  // namespace game
