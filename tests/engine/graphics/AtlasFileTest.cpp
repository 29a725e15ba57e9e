/*
 * Seals a small image, opens it again, and then spoils the key, the bytes or the stated size to
 * see each refused. Opening has two steps, openAtlas and then unpack, and pixelsOf joins them,
 * passing on the failure of the first. Frame lists are checked by the same round trip through
 * text.
 */
#include "engine/graphics/AtlasFile.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr TextureKey kKey{1, 2, 3, 0xfffffff4};

Image speckled() {
    Image image(7, 3);
    image.at(0, 0) = {10, 20, 30, 40};
    image.at(6, 2) = {255, 0, 128, 255};
    return image;
}

Result<Image> pixelsOf(std::string_view sealed) {
    const auto packed = openAtlas(sealed, kKey);
    return packed ? packed->unpack() : packed.failure();
}

TEST(AtlasFile, OpensWhatWasSealedAndSealsAlikeEveryTime) {
    const std::string sealed = sealAtlas(speckled(), kKey);
    const auto opened = pixelsOf(sealed);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->width, 7);
    EXPECT_EQ(opened->pixels, speckled().pixels);
    EXPECT_EQ(sealed, sealAtlas(speckled(), kKey));
}

TEST(AtlasFile, RefusesAWrongKeyAnyDamagedByteAndAnyShortenedFile) {
    const std::string sealed = sealAtlas(speckled(), kKey);
    for (std::size_t part = 0; part < kKey.size(); ++part) {
        TextureKey wrong = kKey;
        // Changes a single bit of one part, so every part of the key has to matter.
        wrong[part] ^= 0x80000000;
        EXPECT_FALSE(openAtlas(sealed, wrong)) << part;
    }
    // Damages each byte in turn and also cuts the file off before it, starting from an empty file.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string damaged = sealed;
        damaged[i] ^= 1;
        EXPECT_FALSE(openAtlas(damaged, kKey)) << i;
        EXPECT_FALSE(openAtlas(sealed.substr(0, i), kKey)) << i;
    }
}

TEST(AtlasFile, RefusesASizeThatIsTooLargeOrUntrueEvenUnderTheRightKey) {
    for (int width : {6, 8, 1 << 30, -7}) {
        Image image = speckled();
        // The 21 pixels stay as they are, so the file is properly sealed but its width is untrue:
        // 6 by 3 would be 18 pixels, 8 by 3 would be 24, and 2^30 by 3 overflows an int.
        image.width = width;
        EXPECT_FALSE(pixelsOf(sealAtlas(image, kKey))) << width;
    }
}

TEST(FrameList, ReadsBackWhatWasWrittenUnlessAMeasureIsAbsurd) {
    // The ampersand has a meaning of its own in XML and must survive the trip. The second frame is
    // wholly empty, which is allowed.
    FrameList list{"food.pvr.ccz", {{"b&b.png", {1, 2, 3, 4}, 5, 6, 70, 80}, {"clear.png", {}, 0, 0, 9, 9}}};
    const auto read = readFrameList(writeFrameList(list));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->textureFile, list.textureFile);
    EXPECT_EQ(read->frames, list.frames);
    EXPECT_TRUE(readFrameList(writeFrameList({"empty.pvr.ccz", {}})));

    for (int width : {-1, Image::kMaxSide + 1}) {
        list.frames[0].inAtlas.width = width;
        EXPECT_FALSE(readFrameList(writeFrameList(list))) << width;
    }
    // Well formed, but without anything that a frame list needs.
    EXPECT_FALSE(readFrameList("<plist><dict/></plist>"));
}

}  // namespace
}  // namespace engine
