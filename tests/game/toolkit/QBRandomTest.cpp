/*
 * Draws many times from the random source and checks what must hold whatever the seed, so no seed
 * has to be fixed.
 */
#include "game/toolkit/QBRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace game {
namespace {

constexpr int kDraws = 500;

TEST(QBRandom, AnIntRangeHoldsBothEndsAndAFloatRangeOnlyTheLower) {
    QBRandom random;
    std::set<int> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        seen.insert(random.randomIntAtOnce(0, 2));
        // nextafter gives the next float above 1, so with the upper end left out 1 is the sole
        // possible result.
        ASSERT_EQ(random.randomFloatAtOnce(1, std::nextafter(1.0f, 2.0f)), 1);
        ASSERT_FALSE(random.randomBernoulliAtOnce(0));
        ASSERT_TRUE(random.randomBernoulliAtOnce(1));
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2}));
}

TEST(QBRandom, HavingNothingToChooseFromIsHarmless) {
    QBRandom random;
    EXPECT_EQ(random.randomIntAtOnce(0, -1), 0);
    EXPECT_EQ(random.randomFloatAtOnce(2, 2), 2);
    EXPECT_EQ(random.getRandomFromVectorString({}), "");
}

TEST(QBRandom, StreamsAreNumberedByKindAndSeededApart) {
    QBRandom random;
    EXPECT_EQ(random.addIntRandom(0, 1'000'000), 0);
    EXPECT_EQ(random.addIntRandom(0, 1'000'000), 1);
    EXPECT_TRUE(random.randomBernoulli(random.addBernoulliRandom(1)));
    std::set<int> seen;
    // Two streams seeded alike would give the same numbers, at most 500 different ones; seeded
    // apart, 1000 draws from a million hardly repeat.
    for (int draw = 0; draw < kDraws; ++draw) seen.insert({random.randomInt(0), random.randomInt(1)});
    EXPECT_GT(seen.size(), kDraws);
}

}  // namespace
}  // namespace game
