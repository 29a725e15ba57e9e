#include "engine/text/Typesetter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/text/SystemFonts.h"
#include "support/FakeHost.h"

namespace engine {
namespace {

// Differs from the white fill, so a single pixel tells outline from letter.
constexpr Colour kRed{255, 0, 0};

class Typesetting : public testing::Test {
protected:
    PaintedText paint(std::string_view text, const TextStyle& style, float scale = 1) {
        return typesetter.paint(typesetter.layOut(text, style), scale, kWhite, kRed);
    }

    support::FakeHost host;
    Files files{host};
    Typesetter typesetter{files};
};

TEST_F(Typesetting, ABoxKeepsItsSidesAndFillsInTheOpenOnes) {
    const char* text = "あいうえおかきくけこ";
    // Four characters of size 20 fill the width of 80, so ten make lines of 4, 4 and 2. The height
    // of 0 leaves that side open.
    const TextLayout wrapped = typesetter.layOut(text, {.size = 20, .box = {80, 0}});
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_EQ(wrapped.size, (Size{80, 3 * 20 * TextStyle::kLineHeight}));

    const TextLayout open = typesetter.layOut("Fits exactly", {.font = "Quicksand Bold"});
    // The box is exactly the measured size, so rounding must not push a word onto a second line.
    EXPECT_EQ(typesetter.layOut("Fits exactly", {.font = "Quicksand Bold", .box = open.size}).lineCount, 1);

    const TextStyle tooLow{.size = 20, .box = {80, 10}, .verticalAlign = VerticalAlign::Top};
    EXPECT_EQ(typesetter.layOut(text, tooLow).size.height, 10);
    // Text is not clipped to its box: it starts at the top edge, 10, and the later lines run below
    // 0.
    EXPECT_LT(paint(text, tooLow).area.y, -50);
}

TEST_F(Typesetting, TextKeepsToTheCornerItIsAlignedTo) {
    const Size box{300, 200};
    const Rect first =
        paint("H", {.box = box, .align = Align::Left, .verticalAlign = VerticalAlign::Top}).area;
    const Rect last =
        paint("H", {.box = box, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom}).area;
    // The tolerance leaves room for the blank margin beside a glyph.
    EXPECT_NEAR(first.x, 0, 3);
    EXPECT_NEAR(first.maxY(), 195, 3);
    EXPECT_NEAR(last.maxX(), 300, 3);
    EXPECT_NEAR(last.y, 5, 3);
}

TEST_F(Typesetting, CapitalsAndIdeographsSitInTheMiddleInEveryFont) {
    for (const char* font :
         {"Quicksand Bold", "MotoyaLMaru", "NanumSquareRound Bold", "Helvetica Bold", ""}) {
        for (const char* text : {"H", "国", "한"}) {
            const Rect ink = paint(text, {.font = font, .size = 100, .box = {200, 200}}).area;
            EXPECT_NEAR(ink.centre().y, 100, 4) << font << ' ' << text;
        }
    }
}

TEST_F(Typesetting, IdeographsTakeTheShapeOfTheLanguagesRegion) {
    // With the collection copied among the assets, the same regional choice is also tested for a
    // font loaded from a file.
    std::filesystem::copy_file(findFontFamily("Noto Sans CJK JP", false)->path, host.assets.path("all.ttc"));
    for (const TextStyle& style : {TextStyle{}, {.font = "Quicksand"}, {"all.ttc", FontSource::Asset}}) {
        std::vector<std::vector<Pixel>> seen;
        for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) {
            typesetter.setLanguage(language);
            const auto pixels = paint("骨直。", style).image.pixels;
            // Compares with all earlier languages, so the three pictures must differ pairwise.
            EXPECT_EQ(std::ranges::count(seen, pixels), 0) << style.font << ' ' << language;
            seen.push_back(pixels);
        }
    }
}

TEST_F(Typesetting, OtherFontsStandInForMissingGlyphsAndMissingFonts) {
    // The last two characters are a joiner and a variation selector, which draw nothing and must
    // not count as missing.
    EXPECT_EQ(typesetter.layOut("A星별♪\u200d\ufe0f", {.font = "Quicksand Bold"}).missingGlyphs, 0);
    // U+10FFFE is a noncharacter, so fonts are not expected to have a glyph for it.
    EXPECT_EQ(typesetter.layOut("A\U0010FFFE", {}).missingGlyphs, 1);

    host.assets.write("broken.ttf", "not a font");
    const auto usual = paint("Hello", {}).image.pixels;
    EXPECT_EQ(paint("Hello", {.font = "No Such Family"}).image.pixels, usual);
    EXPECT_EQ(paint("Hello", {"broken.ttf", FontSource::Asset}).image.pixels, usual);
    EXPECT_EQ(paint("Hello", {"absent.ttf", FontSource::Asset}).image.pixels, usual);
    EXPECT_NE(paint("Hello", {.font = "No Such Family Bold"}).image.pixels, usual);
    // The broken font was found, so only the absent one is reported.
    EXPECT_EQ(host.missing, std::vector<std::string>{"absent.ttf"});
}

TEST_F(Typesetting, AnOutlineSurroundsTheLetters) {
    const Image plain = paint("I", {.size = 60}).image;
    const Image outlined = paint("I", {.size = 60, .outlineWidth = 4}).image;
    // An outline of 4 on both sides adds 8.
    EXPECT_EQ(outlined.width, plain.width + 8);
    EXPECT_EQ(outlined.at(outlined.width / 2, outlined.height / 2), (Pixel{255, 255, 255, 255}));
    // Column 3 lies within the left band of the outline.
    EXPECT_EQ(outlined.at(3, outlined.height / 2), (Pixel{255, 0, 0, 255}));
}

TEST_F(Typesetting, AHigherResolutionGivesMorePixelsForTheSamePlace) {
    const PaintedText small = paint("Starlight", {}, 1);
    const PaintedText large = paint("Starlight", {}, 3);
    EXPECT_NEAR(large.image.width, large.area.width * 3, 0.01);
    EXPECT_NEAR(large.area.width, small.area.width, 3);
    EXPECT_NEAR(large.area.y, small.area.y, 2);

    // At scale 3 this line would exceed the largest image side, so the picture gets fewer pixels
    // while its area keeps the full width.
    const PaintedText huge = paint(std::string(400, 'W'), {}, 3);
    EXPECT_LE(huge.image.width, Image::kMaxSide);
    EXPECT_GT(huge.area.width, Image::kMaxSide);
}

TEST_F(Typesetting, BlankTextPaintsNothing) {
    for (const char* text : {"", " \n ", "\x01\r"}) EXPECT_TRUE(paint(text, {}).image.pixels.empty());
    EXPECT_TRUE(paint("A", {}, 0).image.pixels.empty());
    EXPECT_TRUE(paint("A", {.size = 0}).image.pixels.empty());
}

}  // namespace
}  // namespace engine
