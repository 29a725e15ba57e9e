/*
 * Checks how text and doubles are turned into numbers that stay within the range of the wanted
 * type. Text is read from its front and gives 0 when no number starts there, while results past
 * either end stop at that end.
 */
#include "game/data/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace game {
namespace {

TEST(Numbers, ATextIsReadUpToItsFirstStrangeCharacter) {
    // Reading an int stops at the dot, so "+3.9" gives 3, and at the x, so "0x10" gives 0. Eleven
    // digits stop at the end of the range instead of wrapping.
    const std::pair<const char*, int> cases[] = {{"42abc", 42},
                                                 {"  -7", -7},
                                                 {"+3.9", 3},
                                                 {"abc", 0},
                                                 {"", 0},
                                                 {"0x10", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(leadingNumber<int>(text), number) << text;
}

TEST(Numbers, ADecimalIsAlwaysFinite) {
    EXPECT_EQ(leadingNumber<double>("9999999999.000000"), 9999999999.0);
    EXPECT_EQ(leadingNumber<double>("nan"), 0);
    EXPECT_EQ(leadingNumber<double>("inf"), 0);
    // The value overflows a double, and the test asks for a finite result without fixing which
    // one.
    EXPECT_TRUE(std::isfinite(leadingNumber<double>("-1e999")));
}

TEST(Numbers, ArithmeticStopsAtTheEndsOfAnInt) {
    EXPECT_EQ(saturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturatingAdd(INT_MAX, -1), INT_MAX - 1);
    // Converting NaN to int is undefined in C++, so it needs an answer of its own.
    EXPECT_EQ(saturatedInt(NAN), 0);
}

}  // namespace
}  // namespace game
