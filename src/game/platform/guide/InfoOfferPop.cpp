/*
 * Builds the guide's offer with a speech, a gem and a two-digit countdown, to which each subclass
 * adds its own button. The popup has no timer: the opener sets the first count, and later ones
 * come by event. Closing and sharing both go through answer, which admits one answer and passes it
 * to the listener.
 */
#include "game/platform/guide/InfoOfferPop.h"

#include "game/platform/guide/GuideSpeech.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kContent{.z = 10};
constexpr float kCounterY = 268;
constexpr float kButtonY = 140;
constexpr float kNoteY = 52;

constexpr float kDigitsOffset = 24;  // The hourglass takes up the counter's left end.
constexpr float kDigitPitch = 48;
constexpr float kWordGap = 62;  // From between the digits to the word on either side.

std::string digitPicture(int digit) {
    return formatted("bonus_count_%d.png", digit);
}

}  // namespace

InfoOfferPop::InfoOfferPop(KEY_TEXT offer) : QBBasePopup("popup_m.png") {
    addBalloonIcon(addGuideSpeech(picture(), text(offer)), "item_icon_gem.png", kContent);
    // The digits must exist before the count event is listened for, since showSecondsLeft writes
    // straight to them.
    addCounter();
    addCloseButton(kContent, [this] { answer(false); });
    listen(CUSTOM_EVENT_COUNT_POP_INFO, [this](const Value& seconds) { showSecondsLeft(seconds.asInt()); });
}

void InfoOfferPop::addCounter() {
    Sprite& counter = picture().add(QBUI::createSprite("btn_info_count.png", middle(kCounterY)), kContent);
    // Offsets count from a point 24 right of the counter's centre. The digits, at -24 and 24 from
    // there, land at 0 and 48 from the centre, and the words at -38 and 86.
    const auto at = [&](float offset) { return counter.size().centre() + Vec2{kDigitsOffset + offset, 0}; };
    const auto addWord = [&](KEY_TEXT word, float offset, Vec2 anchor) {
        counter.add(QBUI::createLabelKV(text(word), at(offset),
                                        {.size = 24, .colour = COLOR_INFO_COUNTER_TEXT, .anchor = anchor}));
    };
    // Held by its right end, as the unit is by its left, so a longer translation grows away from
    // the digits.
    addWord(KEY_TEXT::CountdownPrefix, -kWordGap, anchor::kRight);
    digits_ = {&counter.add(QBUI::createSprite(digitPicture(0), at(-kDigitPitch / 2))),
               &counter.add(QBUI::createSprite(digitPicture(0), at(kDigitPitch / 2)))};
    addWord(KEY_TEXT::CountdownUnit, kWordGap, anchor::kLeft);
}

void InfoOfferPop::showSecondsLeft(int seconds) {
    // The guide waits longer than two digits can tell.
    const int shown = std::clamp(seconds, 0, 99);
    // Tens on the left, units on the right: 120 is held at 99, 7 shows as 07, and a negative count
    // as 00.
    QBUtil::replaceSprite(*digits_[0], digitPicture(shown / 10));
    QBUtil::replaceSprite(*digits_[1], digitPicture(shown % 10));
}

void InfoOfferPop::answer(bool accepted) {
    // The guard is shared by the buttons, so a tap on the other one while the popup closes gives
    // no second answer.
    if (!guard_.admit()) return;
    startClosePopup(0);
    if (answerListener_) answerListener_(accepted);
}

InfoMoviePop::InfoMoviePop() : InfoOfferPop(KEY_TEXT::VideoOffer) {
    // No video network is connected to this button.
    picture().add(QBUI::createButtonMovieLarge(middle(kButtonY), text(KEY_TEXT::WatchVideo)), kContent);
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::VideoNote), middle(kNoteY), {.size = 22}), kContent);
}

InfoSnsPop::InfoSnsPop() : InfoOfferPop(KEY_TEXT::ShareOffer) {
    // Sharing counts as accepting the offer, while the close button answers false.
    onTap(picture().add(QBUI::createButtonShare(middle(kButtonY)), kContent), [this] { answer(true); });
}

}  // namespace game
