/*
 * Dresses the popup with a backing picture, two hopping drinks, a heading and the names of the
 * items. It just displays: nothing here changes the player's data.
 */
#include "game/narrative/ending/ClearGetPop.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBands{.z = 10};
constexpr Slot kLikeItem{.z = 20, .tag = 0};
constexpr Slot kHateItem{.z = 20, .tag = 1};
constexpr Slot kClose{.z = 40, .tag = 2};
constexpr Slot kHeading{.z = 30, .tag = 3};
constexpr Slot kItemNames{.z = 30, .tag = 4};

constexpr float kItemY = 335;
constexpr float kItemOffset = 128;

}  // namespace

// A reference member has to be bound in the initialiser list. The base is constructed before it,
// so addCloseButton can already be used there.
ClearGetPop::ClearGetPop() : QBBasePopup("popup_m.png"), close_(addCloseButton(kClose, 1)) {
    picture().add(QBUI::createSprite("popup_m_clear.png", {}, anchor::kBottomLeft), kBands);
    // The drinks share one height and stand 128 to either side of the middle.
    startHopping(picture().add(QBUI::createSprite("item_like.png", middle(kItemY, -kItemOffset)), kLikeItem));
    startHopping(picture().add(QBUI::createSprite("item_hate.png", middle(kItemY, kItemOffset)), kHateItem));
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::EndingReward), middle(490),
                                      {.size = 30, .colour = kWhite, .box = {615, 90}, .align = Align::Left}),
                  kHeading);
    picture().add(
        QBUI::createLabelKV(text(KEY_TEXT::EndingRewardItems), middle(155), {.size = 30, .colour = kWhite}),
        kItemNames);
}

}  // namespace game
