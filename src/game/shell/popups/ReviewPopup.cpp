/*
 * Puts the guide's request and two answer buttons on a medium popup. Both buttons lead to
 * answer(), which differs only in that accepting first saves the mark against asking again.
 */
#include "game/shell/popups/ReviewPopup.h"

#include "game/main/items/Gems.h"
#include "game/platform/guide/GuideSpeech.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kReview{.z = 1, .tag = 1};
constexpr Slot kNotNow{.z = 1, .tag = 2};
constexpr GuideSpeechLayout kSpeech{
    .guide = {.z = 10, .tag = 3}, .balloon = {.z = 10, .tag = 4}, .text = {.z = 10, .tag = 5}};

constexpr float kReviewY = 243;
constexpr float kNotNowY = 107;

}  // namespace

ReviewPopup::ReviewPopup() : QBBasePopup("popup_m.png") {
    addGuideSpeech(picture(), text(KEY_TEXT::ReviewRequest), kSpeech);
    addAnswerButton(KEY_TEXT::ReviewAccept, kReviewY, kReview, true);
    addAnswerButton(KEY_TEXT::ReviewNotNow, kNotNowY, kNotNow, false);
}

void ReviewPopup::addAnswerButton(KEY_TEXT caption, float y, Slot slot, bool willReview) {
    Button& button = picture().add(QBUI::createButtonLarge(middle(y), text(caption)), slot);
    // Both buttons share one guard, so a tap on either uses up the answer for both.
    onTap(button, {.guard = &firstAnswer_}, [this, willReview] { answer(willReview); });
}

void ReviewPopup::answer(bool willReview) {
    if (willReview) {
        setDBNeverShow();
        sendStore();
    }
    // The listener is optional; without one the popup just closes.
    if (answerListener_) answerListener_(willReview);
    startClosePopup(0);
}

void ReviewPopup::setDBNeverShow() {
    gdm().setAppReview(true);
    // Saved straight away, so that the mark does not depend on a later save.
    gdm().saveGameData();
}

void ReviewPopup::addBonusStageItem() {
    grantGems(1);
}

}  // namespace game
