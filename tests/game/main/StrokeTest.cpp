#include "game/main/character/Stroke.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// One character for each place of the finger: "H" where it earns a heart.
std::string heartsOf(const std::vector<float>& offsets) {
    Stroke stroke;
    std::string hearts;
    for (const float offset : offsets) hearts += stroke.follow(offset) ? 'H' : '.';
    return hearts;
}

TEST(Stroke, EveryThirdChangeOfSideEarnsAHeart) {
    EXPECT_EQ(heartsOf({0, 30, -30, 30}), "...H");
    EXPECT_EQ(heartsOf({-30, 30, -30, -40, 30, -30, 30}), "..H...H");
    EXPECT_EQ(heartsOf({30, 0, 30, 0, 90, 30}), "......");
    EXPECT_EQ(heartsOf({20, -20, 20, -20}), "....");
}

}  // namespace
}  // namespace game
