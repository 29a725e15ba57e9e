/*
 * Checks the sprite helpers against one small picture whose inked and clear quarters are known, so
 * the expected hits and collisions can be worked out from coordinates. chequer makes the picture,
 * and addChequer puts it under a node at a position that is its middle.
 */
#include "engine/graphics/AtlasFile.h"
#include "game/Prelude.h"
#include "game/toolkit/QBUtil.h"
#include "support/EngineTest.h"
#include "support/OffscreenHost.h"

namespace game {
namespace {

constexpr Pixel kBlue{0, 0, 255, 255};

// A square of 20 points with ink only in its bottom-left and top-right quarters.
Image chequer() {
    Image image(20, 20);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Row 0 is the top: at x 3, y 15 both sides are true and the pixel gets ink, while at
            // x 3, y 5 they differ and it stays clear.
            if ((x < 10) == (y >= 10)) image.at(x, y) = kBlue;
        }
    }
    return image;
}

class QBUtilSprites : public support::EngineTestOn<support::OffscreenHost> {
protected:
    static Sprite& addChequer(Node& parent, Vec2 position) {
        Sprite& sprite = parent.add(Sprite::create(Picture::whole(make<Texture>(chequer()))));
        sprite.setPosition(position);
        return sprite;
    }
};

TEST_F(QBUtilSprites, AFrameBringsItsSizeButALoosePictureKeepsTheOldOne) {
    host.assets.write("loose.png", *encodePng(chequer()));
    host.assets.write(
        "atlas.plist",
        writeFrameList({"loose.png",
                        {{.name = "frame.png", .inAtlas = {0, 0, 6, 4}, .fullWidth = 6, .fullHeight = 4}}}));
    ASSERT_TRUE(textures().addFrames("atlas.plist"));
    Sprite& sprite = addChequer(scene, {});

    QBUtil::replaceSprite(sprite, "frame.png");
    EXPECT_EQ(sprite.size(), (Size{6, 4}));
    QBUtil::replaceSprite(sprite, "loose.png");
    EXPECT_EQ(sprite.picture().name, "loose.png");
    EXPECT_EQ(sprite.size(), (Size{6, 4}));
}

TEST_F(QBUtilSprites, TheTapRectangleStretchesAboutTheAnchorAndIgnoresRotation) {
    Sprite& sprite = addChequer(scene, {100, 100});
    sprite.setAnchor(anchor::kBottom);
    sprite.setScale(2);
    sprite.setRotation(30);
    // At scale 2 the sprite is 40 by 40 with its bottom middle at (100, 100). Doubling the width
    // and halving the height about that point gives x from 60 to 140 and y from 100 to 120.
    EXPECT_EQ(QBUtil::getRectWithSprite(sprite, 2, 0.5f), (Rect{60, 100, 80, 20}));
}

TEST_F(QBUtilSprites, APointHitsOnlyInk) {
    Node& holder = scene.add(Node::create());
    holder.setPosition({200, 300});
    Sprite& sprite = addChequer(holder, {10, 10});
    // True means ink. The sprite covers 200 to 220 by 300 to 320 in the scene; (5, 5) would be ink
    // in the holder's own coordinates, but the point is taken in the scene's.
    EXPECT_TRUE(QBUtil::pointIsTransparent(sprite, {205, 305}));
    EXPECT_FALSE(QBUtil::pointIsTransparent(sprite, {205, 315}));
    EXPECT_FALSE(QBUtil::pointIsTransparent(sprite, {5, 5}));
}

TEST_F(QBUtilSprites, AnExactCollisionNeedsInkOnInk) {
    Sprite& a = addChequer(scene, {100, 100});
    Sprite& b = addChequer(scene, {110, 100});
    EXPECT_TRUE(QBUtil::collidingIsTransparent(a, b, false));
    // In the shared strip, x 100 to 110, a has its ink in the upper half and b in the lower. At
    // (115, 115) b brings its bottom-left ink onto a's top-right.
    EXPECT_FALSE(QBUtil::collidingIsTransparent(a, b, true));
    b.setPosition({115, 115});
    EXPECT_TRUE(QBUtil::collidingIsTransparent(a, b, true));
}

TEST_F(QBUtilSprites, AScreenShotShowsThatAreaOfTheRunningScene) {
    addChequer(scene, {100, 100});
    EXPECT_EQ(QBUtil::saveScreenShotRect("unused", {90, 90, 20.7f, 20}).pixels, chequer().pixels);
}

}  // namespace
}  // namespace game
