/*
 * Packs frames of one colour each and checks where they land, what surrounds them and when a sheet
 * is full.
 */
#include "bake/pictures/AtlasPacker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bake {
namespace {

using engine::Image;

TrimmedFrame solid(int width, int height, std::uint8_t shade) {
    Image image(width, height);
    std::ranges::fill(image.pixels, engine::Pixel{shade, 0, 0, 255});
    return {{std::to_string(shade)}, image};
}

TEST(AtlasPacker, PacksTightlyWithClearPixelsAroundEveryFrame) {
    std::vector<TrimmedFrame> frames;
    for (int i = 1; i <= 60; ++i) frames.push_back(solid(10 + i * 37 % 90, 10 + i * 53 % 70, i));
    const auto atlas = packAtlas(frames);
    ASSERT_TRUE(atlas);

    const Image& sheet = atlas->sheet;
    std::size_t needed = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto [x, y, width, height] = atlas->frames[i].inAtlas;
        ASSERT_TRUE(x > 0 && y > 0 && x + width < sheet.width && y + height < sheet.height) << i;
        // Cut out with one pixel more on each side, the frame must come back unchanged from its
        // inked area; a neighbour touching it would widen that area.
        const Image framed = sheet.cropped({x - 1, y - 1, width + 2, height + 2});
        EXPECT_EQ(framed.cropped(framed.inkedArea()).pixels, frames[i].pixels.pixels) << i;
        needed += framed.pixels.size();
    }
    EXPECT_LT(sheet.pixels.size(), needed * 1.15);
}

TEST(AtlasPacker, OnlyTrueTwinsShareAPlace) {
    // All three hold six equal pixels, so only width and height tell the second from the others.
    const auto atlas = packAtlas({solid(2, 3, 1), solid(3, 2, 1), solid(2, 3, 1)});
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->frames[2].inAtlas, atlas->frames[0].inAtlas);
    EXPECT_EQ(atlas->frames[1].inAtlas.width, 3);
}

TEST(AtlasPacker, FillsASheetToItsLastPixel) {
    // With its clear border each frame takes 1024 by 2048, so two fill 2048 by 2048; one more
    // column makes 2049.
    EXPECT_TRUE(packAtlas({solid(1022, 2046, 1), solid(1022, 2046, 2)}));
    EXPECT_FALSE(packAtlas({solid(1022, 2046, 1), solid(1023, 2046, 2)}));
}

}  // namespace
}  // namespace bake
