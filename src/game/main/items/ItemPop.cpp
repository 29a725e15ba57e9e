/*
 * Lays out the popup from tables of captions and holdings, then fills in the counts and switches
 * off what can't be used. A tap on a button runs its payment or deed first and then goes through
 * closeItemPop, which tells the listener the result and starts the closing. Gems are spent through
 * Gems.h, while drinks are taken straight from the game data and saved here. The buttons of both
 * kinds share one guard.
 */
#include "game/main/items/ItemPop.h"

#include "game/main/items/Gems.h"
#include "game/platform/publisher/Vynmanager.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

// These values are also the buttons' child tags. setMenuEnabled counts from 0 up to kButtonCount,
// so the run must have no gaps and kButtonCount must stay last. The frame, icons and labels use
// tags from 7 to 23; a new button would take 7 and clash with the frame.
enum ButtonTag { kClose, kBonusTime, kGemVideo, kUseLike, kBuyLike, kUseHate, kBuyHate, kButtonCount };

constexpr Slot kFrame{.z = 10, .tag = 7};
constexpr int kIconZ = 20;
constexpr int kTextZ = 30;
constexpr int kButtonZ = 40;

constexpr float kButtonOffset = 153.5f;
constexpr float kGemRowY = 859;
constexpr float kLikeRowY = 415;
constexpr float kHateRowY = 132;
constexpr float kIconX = 164;
constexpr float kNameX = 270;
constexpr float kCountX = 656;

struct Caption {
    int tag;
    KEY_TEXT text;
    float y;
    float size;
    Colour colour;
};

// Centred across the popup, unlike kBesideIcons, whose captions start at kNameX.
constexpr std::array kHeadings{
    Caption{11, KEY_TEXT::ItemTitle, 1250, 40, COLOR_POPUP_TEXT},
    Caption{12, KEY_TEXT::BonusTimeHeading, 1152, 30, COLOR_POPUP_ITEM_TEXT},
    Caption{13, KEY_TEXT::BonusTimeExplanation, 1113, 25, COLOR_POPUP_ITEM_TEXT},
    Caption{16, KEY_TEXT::DrinkHeading, 709, 30, COLOR_POPUP_ITEM_TEXT},
    Caption{17, KEY_TEXT::DrinkExplanation, 670, 25, COLOR_POPUP_ITEM_TEXT},
};

constexpr std::array kBesideIcons{
    Caption{14, KEY_TEXT::GemName, 1037, 30, kWhite},
    Caption{18, KEY_TEXT::LikeItemName, 598, 30, kWhite},
    Caption{19, KEY_TEXT::LikeItemEffect, 564, 22, kBlack},
    Caption{21, KEY_TEXT::HateItemName, 315, 30, kWhite},
    Caption{22, KEY_TEXT::HateItemEffect, 281, 22, kBlack},
};

struct Holding {
    // The getter is kept rather than a number, so that updateCount reads the present amount
    // whenever it runs.
    int (GameDM::*count)() const;
    KEY_TEXT unit;
    int countTag;
    float countY;
    std::string_view icon;
    int iconTag;
    float iconY;
};

constexpr std::array kHoldings{
    Holding{&GameDM::getItemGem, KEY_TEXT::GemUnit, 15, 989, "item_gem.png", 8, 994},
    Holding{&GameDM::getItemEmoLike, KEY_TEXT::LikeItemUnit, 20, 506, "item_like.png", 10, 554},
    Holding{&GameDM::getItemEmoHate, KEY_TEXT::HateItemUnit, 23, 223, "item_hate.png", 9, 271},
};

void addCaption(Node& picture, const Caption& caption, float x, Vec2 anchor) {
    const LabelStyle style{.size = caption.size, .colour = caption.colour, .anchor = anchor};
    picture.add(QBUI::createLabelKV(text(caption.text), {x, caption.y}, style), kTextZ, caption.tag);
}

// Raising the held amount to at least the used one keeps the result from going below zero: 5 held
// and 1 used leaves 4, and 0 held and 1 used leaves 0.
int leftAfterUsing(int held, int used) {
    return std::max(held, used) - used;
}

}  // namespace

// The last two steps look children up by tag, so they must follow the steps that add them:
// updateCount needs the labels from initCount, and checkEmoItemCount the buttons from initMenu.
ItemPop::ItemPop() : QBBasePopup("popup_l.png") {
    initFlame();
    initMenu();
    initItem();
    initText();
    initCount();
    updateCount();
    checkEmoItemCount();
}

void ItemPop::initFlame() {
    picture().add(QBUI::createSprite("popup_l_item.png", picture().size().centre()), kFrame);
}

void ItemPop::initMenu() {
    using enum CALLBACK_TYPE;
    const auto left = [this](float y, KEY_TEXT title) {
        return QBUI::createButtonSmall(middle(y, -kButtonOffset), text(title));
    };
    const auto right = [this](float y, KEY_TEXT title) {
        return QBUI::createButtonBuySmall(middle(y, kButtonOffset), text(title));
    };
    Vynmanager& publisher = Vynmanager::getInstance();

    addCloseButton({kButtonZ, kClose}, [this] { closeItemPop(Closed); });

    addPurchase(left(kGemRowY, KEY_TEXT::BonusTimePlay), kBonusTime, ITEM_NUM_PLAY_BONUSSTAGE, BonusTime);
    const auto offerVideo = [&publisher] { publisher.CreatADVideoLayer(); };
    Button& video = addAction(right(kGemRowY, KEY_TEXT::BonusTimeGetGems), kGemVideo, offerVideo, Closed);
    publisher.coolDown(Vynmanager::Video::Item).lock(video);

    // addAction doesn't look at how many drinks are held; checkEmoItemCount switches this button
    // off when there are too few.
    addAction(left(kLikeRowY, KEY_TEXT::LikeItemUse), kUseLike, useEmoUpItem, EmotionUp);
    // Buying reports the same result as using a held drink and leaves the number of held drinks as
    // it was, so what is bought takes effect at once instead of being stored.
    addPurchase(right(kLikeRowY, KEY_TEXT::LikeItemBuy), kBuyLike, ITEM_NUM_EMO_UP, EmotionUp);

    addAction(left(kHateRowY, KEY_TEXT::HateItemUse), kUseHate, useEmoDownItem, EmotionDown);
    addPurchase(right(kHateRowY, KEY_TEXT::HateItemBuy), kBuyHate, ITEM_NUM_EMO_DOWN, EmotionDown);
}

// The price is checked twice: here for the button's first state, and again at the tap, since the
// gems may have changed in between. The usual tap sound is off because the sound is played by
// hand, and only once the payment has gone through.
void ItemPop::addPurchase(Handle<Button> button, int tag, int cost, CALLBACK_TYPE result) {
    button->setEnabled(canAfford(cost));
    onTap(picture().add(std::move(button), kButtonZ, tag), {.sound = false, .guard = &guard_},
          [this, cost, result] {
              if (!checkUseGem(cost)) return;
              gam().seButton();
              closeItemPop(result);
          });
}

// The deed comes before the closing, so when the listener hears the result of using a drink, the
// smaller count is already saved.
Button& ItemPop::addAction(Handle<Button> button, int tag, std::function<void()> deed, CALLBACK_TYPE result) {
    return onTap(picture().add(std::move(button), kButtonZ, tag), {.guard = &guard_},
                 [this, deed = std::move(deed), result] {
                     deed();
                     closeItemPop(result);
                 });
}

void ItemPop::initItem() {
    for (const Holding& holding : kHoldings)
        picture().add(QBUI::createSprite(holding.icon, {kIconX, holding.iconY}), kIconZ, holding.iconTag);
}

void ItemPop::initText() {
    for (const Caption& caption : kHeadings) addCaption(picture(), caption, middle(0).x, anchor::kCentre);
    for (const Caption& caption : kBesideIcons) addCaption(picture(), caption, kNameX, anchor::kLeft);
}

// The labels start without a number; updateCount finds them by countTag and writes it in.
void ItemPop::initCount() {
    const LabelStyle style{.colour = kBlack, .anchor = anchor::kRight};
    for (const Holding& holding : kHoldings)
        picture().add(QBUI::createLabelKV("", {kCountX, holding.countY}, style), kTextZ, holding.countTag);
}

void ItemPop::updateCount() {
    for (const Holding& holding : kHoldings) {
        const int count = (gdm().*holding.count)();
        const std::string shown =
            formatted("%s %s", QBUtil::convertCommaSeparatedNumber(count, 3), text(holding.unit, count));
        picture().child<Label>(holding.countTag)->setText(shown);
    }
}

// Only switches buttons off. A button that is already off stays so, even if the drinks would now
// suffice.
void ItemPop::checkEmoItemCount() {
    if (gdm().getItemEmoLike() < NUM_EMO_UP_ITEM) picture().child<Button>(kUseLike)->setEnabled(false);
    if (gdm().getItemEmoHate() < NUM_EMO_DOWN_ITEM) picture().child<Button>(kUseHate)->setEnabled(false);
}

// Sets all seven buttons alike, the close button included, without regard to gems or drinks.
// Switching on can therefore light a purchase that is too dear, which checkUseGem then turns down.
// No lookup is checked for null, so each tag needs its button.
void ItemPop::setMenuEnabled(bool on) {
    for (int tag = 0; tag < kButtonCount; ++tag) picture().child<Button>(tag)->setEnabled(on);
}

void ItemPop::closeItemPop(CALLBACK_TYPE result) {
    if (resultListener_) resultListener_(result);
    startClosePopup(0);
}

// When it returns false the popup is already closing with TooFewGems, so the caller must not close
// it a second time with another result.
bool ItemPop::checkUseGem(int cost) {
    if (!canAfford(cost)) {
        closeItemPop(CALLBACK_TYPE::TooFewGems);
        return false;
    }
    useGem(cost);
    return true;
}

void ItemPop::useGem(int cost) {
    spendGems(cost);
}

void ItemPop::useEmoUpItem() {
    gdm().setItemEmoLike(leftAfterUsing(gdm().getItemEmoLike(), NUM_EMO_UP_ITEM));
    gdm().saveSubData();
}

void ItemPop::useEmoDownItem() {
    gdm().setItemEmoHate(leftAfterUsing(gdm().getItemEmoHate(), NUM_EMO_DOWN_ITEM));
    gdm().saveSubData();
}

}  // namespace game
