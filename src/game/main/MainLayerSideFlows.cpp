// The main screen's three short roads beside the feeding: a special food, a drink, and bonus time.
#include "game/main/MainLayer.h"
#include "game/main/bonus/BonusLayer.h"
#include "game/narrative/story/StoryImage.h"
#include "game/toolkit/QBDeviceShake.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kShakeCounter{.z = 1, .tag = 9};
constexpr Slot kBonus{.z = 500, .tag = 7};
constexpr Slot kShakeDebugBack{.z = 999, .tag = 37};
constexpr Slot kShakeDebugLabel{.z = 1000, .tag = 38};

constexpr int kLikeDrink = 1;
constexpr int kHateDrink = 2;
constexpr float kHeartFlightSeconds = 0.9f;

constexpr int kBonusMusicStage = 1;
constexpr int kReadingsPerShake = 2;

}  // namespace

// --- Special food

void MainLayer::menuEventExpLarge() {
    // During an interlude the call ends before the post, so the request is dropped whole, with
    // neither experience nor picture, and nothing is kept for later.
    if (inInterlude()) return;
    post(CUSTOM_EVENT_EXP_COUNTER_ADD_SP);
    showStoryImage();
}

void MainLayer::showStoryImage() {
    // callbackExpUp ends this interlude at the first mark it hears of, be it a story mark or the
    // end of the special food's count.
    beginInterlude(Interlude::SpecialFood);
    specialFoodPicture_->show(stage_);
}

// Runs when callbackExpUp hears that the special food is counted and no interlude is open. A story
// that began at a mark passed on the way keeps this step from running while it lasts.
void MainLayer::checkExpSpUp() {
    // The offer's close restarts play.
    if (checkExpRecover()) return logLine("経験値大カウントアップ終了:経験値大回復POP表示[あり]");
    logLine("経験値大カウントアップ終了:経験値大回復POP表示[なし]通常復帰");
    startGame();
}

// --- Items

void MainLayer::closeItemPopup(ItemPop::CALLBACK_TYPE result) {
    using enum ItemPop::CALLBACK_TYPE;
    switch (result) {
        case Closed:
            return closePopupGeneral(kResumeAfterInterstitial);
        case TooFewGems:
            return showShopPopup();
        case BonusTime:
            return startReadyBonus();
        case EmotionUp:
            startGame();
            return startHeartEmotionEvent(kLikeDrink, EMO_UP_COUNT_USE_ITEM_LIKE);
        case EmotionDown:
            startGame();
            return startHeartEmotionEvent(kHateDrink, EMO_DOWN_COUNT_USE_ITEM_HATE);
    }
}

// Kind 1 posts the high heart effect with true and the like face; kind 2 posts the same effect
// with false and the hate face. A kind below 1 would take the low effect. The amount goes on
// unchanged and is not negated for a disliked drink, and it reaches the counter 0.9 seconds after
// the hearts set off.
void MainLayer::startHeartEmotionEvent(int kind, int amount) {
    const bool like = kind != kHateDrink;
    post(kind >= kLikeDrink ? CUSTOM_EVENT_HEART_EFFECT_HIGH : CUSTOM_EVENT_HEART_EFFECT_LOW, like);
    post(like ? CUSTOM_EVENT_CHARA_MINI_FACE_LIKE_TEMP : CUSTOM_EVENT_CHARA_MINI_FACE_HATE_TEMP);
    runAfter(kHeartFlightSeconds, [amount] { post(CUSTOM_EVENT_EMO_COUNTER_UPDOWN, amount); });
}

// --- Bonus time

void MainLayer::startReadyBonus() {
    // During a story, for example, bonusWaits_ becomes true; during bonus time itself it becomes
    // false, so a second round is not queued behind the first.
    if (inInterlude()) {
        // It has been paid for, so it waits its turn.
        bonusWaits_ = interlude_ != Interlude::Bonus;
        return;
    }
    beginInterlude(Interlude::Bonus);
    post(CUSTOM_EVENT_INFOCHARA_SHOW_CANCEL);
    post(CUSTOM_EVENT_ADCHARA_SHOW_CANCEL);
    setMenuVisible(false);
    setCounterVisible(false);
    BonusLayer& bonus = add(BonusLayer::create(), kBonus);
    // The listener is called twice in a full round: with true after the ready count, which starts
    // the bonus, and with false after the countdown, which ends it.
    bonus.addCloseEventListener([this](bool readyCountOver) { endBonusContDownCallback(readyCountOver); });
    bonus.startCountDown(true, kBonusMusicStage);
}

void MainLayer::endBonusContDownCallback(bool readyCountOver) {
    if (readyCountOver) {
        startBonus();
    } else {
        endBonus();
    }
}

void MainLayer::endBonus() {
    // The shake counter goes first, so that no late shake reaches dsCountCallback while the screen
    // is being put back. The interlude must be over before startGame, as after a story or a talk.
    removeDeviceShake();
    setMenuVisible(true);
    setCounterVisible(true);
    saveEsaDB();
    endInterlude();
    playBGM();
    startGame();
    if (DEBUG_SHOW_SHAKE_COUNT) hideShakeDebug();
}

void MainLayer::setDeviceShake() {
    QBDeviceShake& counter = add(QBDeviceShake::create(), kShakeCounter);
    counter.setCollectCount(kReadingsPerShake);
    counter.addCountEventListener([this](int shakes) { dsCountCallback(shakes); });
    if (DEBUG_SHOW_SHAKE_COUNT) showShakeDebug();
}

void MainLayer::removeDeviceShake() {
    // The tag is the only link to the counter that setDeviceShake added, so both must use the same
    // slot.
    removeChild(kShakeCounter.tag);
}

void MainLayer::dsCountCallback(int shakes) {
    fallEsaBonus();
    if (DEBUG_SHOW_SHAKE_COUNT) showShakeDebugCount(shakes);
}

void MainLayer::showShakeDebug() {
    if (child(kShakeDebugBack.tag)) return;
    const float centre = canvasCentre().x;
    // The back is 500 wide and starts 250 left of the centre; it spans 540 to 660 in height, which
    // puts the label at 600 in its middle.
    add(QBUI::createColorLayer({500, 120}, kWhite.withAlpha(200), {centre - 250, 540}), kShakeDebugBack);
    add(QBUI::createLabelKV("シェイク[ 0 ]回", {centre, 600}, {.size = 40, .colour = kBlack}),
        kShakeDebugLabel);
}

void MainLayer::showShakeDebugCount(int shakes) {
    if (auto* label = child<Label>(kShakeDebugLabel.tag))
        label->setText(formatted("シェイク[ %d ]回", shakes));
}

void MainLayer::hideShakeDebug() {
    removeChild(kShakeDebugBack.tag);
    removeChild(kShakeDebugLabel.tag);
}

}  // namespace game
