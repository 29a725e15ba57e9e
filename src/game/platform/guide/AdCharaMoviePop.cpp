/*
 * Lays out the offer in its constructor, as children of the popup's picture that share one depth.
 * It keeps no state of its own, and its opener learns of the end through the popup's close
 * handler.
 */
#include "game/platform/guide/AdCharaMoviePop.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kContent{.z = 10};
constexpr float kGemY = 490;
constexpr float kOfferY = 320;
constexpr Size kOfferBox{460, 150};
constexpr float kButtonY = 164;
constexpr float kNoteY = 70;

}  // namespace

AdCharaMoviePop::AdCharaMoviePop() : QBBasePopup("popup_m.png") {
    const auto addText = [this](KEY_TEXT key, float y, const LabelStyle& style) {
        picture().add(QBUI::createLabelKV(text(key), middle(y), style), kContent);
    };
    startHopping(picture().add(QBUI::createSprite("item_gem.png", middle(kGemY)), kContent));
    addText(KEY_TEXT::VideoOffer, kOfferY, {.colour = COLOR_MOVIE_AD_TEXT, .box = kOfferBox});
    // No video network is connected to this button.
    picture().add(QBUI::createButtonMovieLarge(middle(kButtonY), text(KEY_TEXT::WatchVideo)), kContent);
    addText(KEY_TEXT::VideoNote, kNoteY, {.size = 22});
    // The controller's close handler ignores this code, so another button with a code of its own
    // would need a change there too.
    addCloseButton(kContent, 0);
}

}  // namespace game
