/*
 * Draws small scenes on a surface of 100 by 100 pixels and reads single pixels back. The fixture
 * writes its pictures and a sealed atlas into the fake assets and sets the key before any test
 * loads them. Tests then change nodes and look again through at, which draws the scene anew on
 * each call; counts of quads and draw calls come from engine.draw.
 */
#include <gmock/gmock.h>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "support/EngineTest.h"
#include "support/OffscreenHost.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNight{0, 0, 0, 255};
constexpr TextureKey kKey{1, 2, 3, 4};

// Blending rounds, so each channel may be off by two.
MATCHER_P(IsNear, wanted, ::testing::PrintToString(wanted)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 2;
}

struct SmallHost : support::OffscreenHost {
    SmallHost() { surface = {100, 100}; }
};

// Patches must lie within the image, as nothing here cuts them off; a later one covers an earlier
// one.
Image filled(int width, int height, const std::vector<std::pair<PixelRect, Pixel>>& patches) {
    Image image(width, height);
    for (const auto& [area, pixel] : patches) {
        for (int y = area.y; y < area.y + area.height; ++y)
            std::fill_n(&image.at(area.x, y), area.width, pixel);
    }
    return image;
}

class Drawing : public support::EngineTestOn<SmallHost> {
protected:
    Drawing() {
        // Red at the top left, green at the bottom right, and otherwise clear.
        host.assets.write("corners.png",
                          *encodePng(filled(40, 40, {{{0, 0, 20, 20}, kRed}, {{20, 20, 20, 20}, kGreen}})));
        host.assets.write("white.png", *encodePng(filled(40, 40, {{{0, 0, 40, 40}, {255, 255, 255, 255}}})));
        host.assets.write("atlas.pvr.ccz", sealAtlas(filled(32, 32, {{{4, 4, 10, 10}, kBlue}}), kKey));
        // The 10 by 10 dot is what is left of a 40 by 40 picture after trimming; it sat 30 from
        // the left and 0 from the top.
        host.assets.write("atlas.plist",
                          writeFrameList({"atlas.pvr.ccz", {{"dot.png", {4, 4, 10, 10}, 30, 0, 40, 40}}}));
        textures().setKey(kKey);
    }

    // Tests count y upwards from the bottom and images count rows downwards, so y 30 is row 69.
    Pixel at(int x, int y) { return engine.screenshot().at(x, 99 - y); }

    static ColourLayer& square(Node& parent, Pixel pixel, int z = 0) {
        return parent.add(ColourLayer::create({pixel.r, pixel.g, pixel.b}, {40, 40}), z);
    }
    static Sprite& sprite(Node& parent, Picture picture) {
        Sprite& added = parent.add(Sprite::create(std::move(picture)));
        // Centred here, a picture of 40 by 40 covers 0 to 40 both ways, the same area as a square.
        added.setPosition({20, 20});
        return added;
    }
};

TEST_F(Drawing, OrderIsByZThenArrivalAndGlobalZLiftsOnlyItsOwnNode) {
    Node& parent = square(scene, kRed);
    // A negative z puts a child behind its own parent.
    Node& child = square(parent, kGreen, -1);
    EXPECT_EQ(at(20, 20), kRed);
    child.setZ(0);
    EXPECT_EQ(at(20, 20), kGreen);
    // It has the same z as the red parent but came later, so it covers that parent together with
    // its child.
    square(scene, kBlue);
    EXPECT_EQ(at(20, 20), kBlue);
    parent.setGlobalZ(1);
    // Had the child been lifted along with its parent, this would be green.
    EXPECT_EQ(at(20, 20), kRed);
    parent.setVisible(false);
    // Hiding the parent hides its child too, which leaves the blue square alone.
    EXPECT_EQ(engine.draw().quads, 1);
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhereItCascadesAndTintNever) {
    Node& parent = scene.add(Node::create());
    Sprite& child = sprite(parent, textures().file("white.png"));
    child.setTint({255, 128, 0});
    parent.setTint(kBlack);
    parent.setOpacity(128);
    // Neither the black tint nor the opacity of the parent has reached the child.
    EXPECT_THAT(at(20, 20), IsNear(Pixel{255, 128, 0, 255}));
    parent.setCascadesOpacity(true);
    // Half opaque over black: 255 becomes 128 and 128 becomes 64.
    EXPECT_THAT(at(20, 20), IsNear(Pixel{128, 64, 0, 255}));
}

TEST_F(Drawing, PicturesTurnClockwiseFlipAndCropFromTheirTopLeft) {
    Sprite& corners = sprite(scene, textures().file("corners.png"));
    EXPECT_EQ(at(10, 30), kRed);
    corners.setRotation(90);
    // A quarter turn clockwise takes the red from the top left to the top right.
    EXPECT_EQ(at(30, 30), kRed);
    corners.setRotation(0);
    corners.setFlipped(true);
    EXPECT_EQ(at(10, 10), kGreen);
    // The crop is measured in the picture as stored, where this quarter is green, although the
    // sprite is flipped. The smaller sprite stays centred on the same point, so its box starts at
    // 10.
    corners.setCrop({20, 20, 20, 20});
    EXPECT_EQ(corners.boxOnCanvas(), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(at(12, 28), kGreen);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAndThousandsAreOneDrawCall) {
    ASSERT_TRUE(textures().addFrames("atlas.plist"));
    for (int i = 0; i < 2000; ++i) sprite(scene, textures().frame("dot.png"));
    // This one lies wholly off the canvas and must not be counted among the quads below.
    sprite(scene, textures().frame("dot.png")).setPosition({500, 20});
    EXPECT_EQ(scene.children().front()->size(), (Size{40, 40}));
    // The dot's place in the full picture, 30 to 40 from the left and 0 to 10 from the top, is 30
    // to 40 both ways on the canvas.
    EXPECT_EQ(at(35, 35), kBlue);
    EXPECT_EQ(at(20, 20), kNight);
    const DrawStats stats = engine.draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.quads, 2000);
}

TEST_F(Drawing, NothingDrawsIntoTheBarsOrOutsideAClippingNode) {
    // Fitting 100 by 200 into the surface halves it to 50 by 100 pixels, with a bar 25 wide on
    // either side. From here on, at takes surface pixels and no longer canvas units.
    engine.setCanvasSize({100, 200});
    Node& window = scene.add(Node::create());
    window.setAnchor(anchor::kBottomLeft);
    // Wider than the canvas, so that only the bars can stop it at the sides, and 50 pixels high on
    // the surface.
    window.setSize({400, 100});
    window.setClipsChildren(true);
    square(window, kRed).setScale(50);
    EXPECT_EQ(at(50, 25), kRed);
    EXPECT_EQ(at(50, 75), kNight);
    EXPECT_EQ(at(90, 25), kNight);
    // Surface points count downwards, so the canvas's bottom left corner is at y 100.
    EXPECT_EQ(engine.surfaceToCanvas({25, 100}), Vec2{});
}

TEST_F(Drawing, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    Layer& layer = scene.add(Layer::create());
    layer.setPosition({10, 0});
    layer.setScale(0.5f);
    // Unscaled it would cover 10 to 110 by 0 to 100. Half of that about the centre (60, 50) starts
    // at (35, 25).
    EXPECT_EQ(layer.boxOnCanvas(), (Rect{35, 25, 50, 50}));
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndADisabledButtonIsGreyed) {
    // The middle is 4 by 4, which leaves borders of 10 at the left and top and 26 at the right and
    // bottom.
    auto& stretched = scene.add(NineSliceSprite::create(textures().file("corners.png"), {10, 10, 4, 4}));
    stretched.setSize({100, 100});
    stretched.setPosition({50, 50});
    // The middle now spans 10 to 74, and this point falls on column and row 13 of the picture,
    // which are red. Stretched evenly it would be 28, which is green.
    EXPECT_EQ(at(70, 30), kRed);
    EXPECT_EQ(at(85, 15), kGreen);

    scene.add(Button::create({textures().file("white.png")})).setEnabled(false);
    EXPECT_THAT(at(5, 5), IsNear(Pixel{166, 166, 166, 255}));
}

TEST_F(Drawing, ALabelIsPaintedAgainOnlyWhenItsTextChanges) {
    Label& label = scene.add(Label::create("■", {.size = 60}));
    label.setPosition({50, 50});
    label.setTint({0, 255, 0});
    EXPECT_EQ(at(50, 50), kGreen);
    const auto glyphs = label.layout().glyphs;
    // Setting the same text again must keep the glyphs already painted.
    label.setText("■");
    EXPECT_EQ(label.layout().glyphs, glyphs);
    label.setText("");
    EXPECT_EQ(at(50, 50), kNight);
}

TEST_F(Drawing, ACapturedNodeIsDrawnAloneOnAClearPicture) {
    square(scene, kBlue);
    const Image captured = engine.capture(sprite(scene, textures().file("corners.png")), {0, 0, 40, 40});
    EXPECT_EQ(captured.at(10, 10), kRed);
    // Clear, not blue: the square behind the sprite is left out.
    EXPECT_EQ(captured.at(30, 10), Pixel{});
}

TEST_F(Drawing, PurgingFreesOnlyWhatNoSpriteAndNoFrameHolds) {
    textures().addFrames("atlas.plist");
    sprite(scene, textures().file("corners.png"));
    // Nobody keeps this picture, so it is the one that goes. The atlas stays because its frames
    // hold it, though no sprite shows them.
    textures().file("white.png");
    const std::size_t before = Texture::liveCount();
    textures().purge();
    EXPECT_EQ(Texture::liveCount(), before - 1);
}

TEST_F(Drawing, PicturesThatNobodyHoldsAreNotKeptForEver) {
    // About 4 MB each once unpacked.
    const std::string large = *encodePng(Image(1024, 1024));
    const Picture held = textures().file("white.png");
    const std::size_t before = Texture::liveCount();
    for (const char letter : std::string("abcdefghijklmnop")) {
        host.assets.write(std::string{letter}, large);
        ASSERT_TRUE(textures().file(std::string{letter}));
        // Pictures must be let go along the way, without any call to purge.
        EXPECT_LE(Texture::liveCount(), before + 3);
    }
    EXPECT_EQ(textures().file("white.png").texture, held.texture);
}

TEST_F(Drawing, APictureIsUnpackedAheadOfNeedButOnlyWhereFramesAreDrawn) {
    const Picture ahead = textures().file("corners.png");
    // Time passes here but nothing is drawn, so nothing may be unpacked yet.
    wait(1);
    EXPECT_FALSE(ahead.texture->isUnpacked());
    while (textures().isPreparing()) engine.draw();
    EXPECT_TRUE(ahead.texture->isUnpacked());
    sprite(scene, ahead);
    EXPECT_EQ(at(10, 30), kRed);
}

TEST_F(Drawing, APictureWithDamagedPixelsKeepsItsSizeAndShowsNothing) {
    std::string bytes = host.assets.read("white.png");
    // Spoils the start of the compressed pixels. The size stands in an earlier part of the PNG and
    // can still be read.
    bytes.replace(bytes.find("IDAT") + 4, 4, "????");
    host.assets.write("damaged.png", bytes);
    EXPECT_EQ(sprite(scene, textures().file("damaged.png")).size(), (Size{40, 40}));
    EXPECT_EQ(engine.draw().quads, 0);
}

TEST_F(Drawing, APictureThatCannotBeHadIsReportedOnceAndStillAnswersItsListener) {
    // Twenty bytes of a PNG end just after the width, before the height.
    host.assets.write("cut.png", host.assets.read("white.png").substr(0, 20));
    // The atlas was sealed with another key and can no longer be opened.
    textures().setKey({9, 9, 9, 9});
    std::vector<bool> loaded;
    for (const char* name : {"gone.png", "gone.png", "cut.png", "atlas.pvr.ccz", "white.png"}) {
        textures().loadInBackground(name, [&](const Picture& picture) { loaded.push_back(bool(picture)); });
    }
    textures().waitForBackgroundLoads();
    // Finished loads are told only in the next frame, in the order they were asked for.
    EXPECT_TRUE(loaded.empty());
    wait(kFrame);
    EXPECT_THAT(loaded, ::testing::ElementsAre(false, false, false, false, true));
    // Only a file that does not exist counts as missing, and it is named once for two requests.
    EXPECT_THAT(host.missing, ::testing::ElementsAre("gone.png"));
    sprite(scene, textures().file("gone.png"));
    EXPECT_EQ(engine.draw().quads, 0);
}

}  // namespace
}  // namespace engine
