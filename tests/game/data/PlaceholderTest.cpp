/*
 * Checks that fillPlaceholder replaces the first %d or %s and leaves other percent signs alone,
 * even one inside the inserted value.
 */
#include "game/data/Placeholder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Placeholder, OnlyTheFirstIsFilledAndTheRestIsPlainText) {
    EXPECT_EQ(fillPlaceholder("Talks: %d", 3), "Talks: 3");
    EXPECT_EQ(fillPlaceholder("100% %n %s, %d %", "1,000"), "100% %n 1,000, %d %");
    EXPECT_EQ(fillPlaceholder("%d", "%s"), "%s");
    EXPECT_EQ(fillPlaceholder("none", 3), "none");
}

}  // namespace
}  // namespace game
