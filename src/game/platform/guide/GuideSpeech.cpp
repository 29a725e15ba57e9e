/*
 * Builds a popup's head from a standing guide and a speech balloon, both children of the popup's
 * picture. Text and icon are children of the balloon, so they are placed in its coordinates and
 * move with it.
 */
#include "game/platform/guide/GuideSpeech.h"

#include "game/platform/guide/InfoChara.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Vec2 kGuidePoint{W_INFO_POP_CHARA, 485};
constexpr Vec2 kBalloonPoint{444, 495};
constexpr float kTextWidth = 420;
constexpr float kIconY = 70;

// The tail takes up the picture's left edge, so the body's middle lies a little to the right.
Vec2 bodyCentre(const Sprite& balloon) {
    return balloon.size().centre() + Vec2{12, 0};
}

}  // namespace

Sprite& addGuideSpeech(Node& popupPicture, std::string_view speech, const GuideSpeechLayout& layout) {
    InfoChara& guide = popupPicture.add(InfoChara::create(), layout.guide);
    // init must precede the next two calls: it makes picture 0, which they place and animate.
    guide.init(1, /*inPopup=*/true);
    guide.setCharaPos(kGuidePoint, 0);
    guide.starCharaAnime();

    Sprite& balloon =
        popupPicture.add(QBUI::createSprite("menu_fukidashi.png", kBalloonPoint), layout.balloon);
    // The text starts at the top of a box of fixed height, so a short speech leaves its free space
    // at the bottom, towards the icon.
    const LabelStyle style{.size = layout.textSize,
                           .colour = COLOR_FUKIDASHI_TEXT,
                           .box = {kTextWidth, layout.textHeight},
                           .align = Align::Left,
                           .verticalAlign = VerticalAlign::Top};
    balloon.add(QBUI::createLabelKV(speech, bodyCentre(balloon), style), layout.text);
    return balloon;
}

Sprite& addBalloonIcon(Sprite& balloon, std::string_view icon, Slot slot) {
    Sprite& sprite = balloon.add(QBUI::createSprite(icon, {bodyCentre(balloon).x, kIconY}), slot);
    startHopping(sprite);
    return sprite;
}

}  // namespace game
