/*
 * Builds the guide's speech, a note and two hopping drink icons, and records in the save that the
 * hint has been shown. The item button asks for the item popup by an event and then closes this
 * one, so the two popups don't know each other.
 */
#include "game/main/popups/EmoAttentionPop.h"

#include "game/platform/guide/GuideSpeech.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kSpeech{.z = 1, .tag = 2};
constexpr Slot kNote{.z = 10, .tag = 3};
constexpr Slot kItemButton{.z = 30, .tag = 4};
constexpr Slot kClose{.z = 30, .tag = 5};
constexpr Slot kLikeIcon{.z = 1, .tag = 6};
constexpr Slot kHateIcon{.z = 1, .tag = 7};
constexpr float kTextSize = 25;

}  // namespace

EmoAttentionPop::EmoAttentionPop() : QBBasePopup("popup_m.png") {
    initMenu();
    // The icons sit on the balloon, so it has to be made first.
    initIcon(initContents());
    // Marked and saved as soon as the popup is built, not when it closes, so quitting while it is
    // open still counts as having seen it.
    gdm().setShowAttention(GameDM::ATT_TYPE::EmotionItemPopup, true);
    gdm().saveMainData();
}

void EmoAttentionPop::initMenu() {
    addCloseButton(kClose, 1);
    Button& items =
        picture().add(QBUI::createButtonSmall(middle(107), text(KEY_TEXT::EmotionHintItems)), kItemButton);
    onTap(items, {.guard = &guard_}, [this] {
        post(CUSTOM_EVENT_POP_ITEM_OPEN);
        startClosePopup(0);
    });
}

Sprite& EmoAttentionPop::initContents() {
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::EmotionHintDrinks), middle(243),
                                      {.size = kTextSize, .box = {570, 95}}),
                  kNote);
    return addGuideSpeech(picture(), text(KEY_TEXT::EmotionHint),
                          {.text = kSpeech, .textHeight = 275, .textSize = kTextSize});
}

// The drinks are children of the balloon: their positions are measured within it, and they move
// along with it.
void EmoAttentionPop::initIcon(Sprite& balloon) {
    const auto addDrink = [&balloon](std::string_view picture, float x, Slot slot) {
        Sprite& drink = balloon.add(QBUI::createSprite(picture, {x, 55}), slot);
        drink.setScale(0.6f);
        startHopping(drink);
    };
    addDrink("item_like.png", 180, kLikeIcon);
    addDrink("item_hate.png", 340, kHateIcon);
}

}  // namespace game
