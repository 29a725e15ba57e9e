/*
 * Grants the reward when a video's completion event arrives, and runs the ad character's shows. A
 * show ends by running out, by a cancel event or by a tap that opens the offer popup. Each way
 * leads to setTimerLong(false), which clears the flag and starts a short rest, though after a tap
 * only once the popup has closed. init must run first, since the other steps use the host and the
 * character.
 */
#include "game/platform/guide/AdCharaController.h"

#include "game/main/items/Gems.h"
#include "game/platform/guide/AdCharaMoviePop.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kCharacterTag = 5020;
constexpr Slot kMoviePop{.z = 1000, .tag = 5130};
constexpr int kRestSeconds = 2;

}  // namespace

AdCharaController::AdCharaController() {
    listen(CUSTOM_EVENT_MOVIE_COMPLETE_AD_CHARA, [this] { movieComplete(); });
    listen(CUSTOM_EVENT_ADCHARA_SHOW_CANCEL, [this] { cancelShowChara(); });
}

void AdCharaController::init(Node& host, int zOrder) {
    host_ = &host;
    character_ = &host.add(AdChara::create(), zOrder, kCharacterTag);
    character_->init(1);
    character_->addEndShowListener([this] { charaStopEvent(); });

    timer_.initTimer(QBTIMER_NO_AD_CHARA);
    timer_.addTimerEventListener([this](int) {
        logLine("The ad character's timer has run out");
        timer_.stopTimer();
    });
}

void AdCharaController::movieComplete() {
    kVideoReward.grant(*this);
}

// --- The character

void AdCharaController::startShowChara() {
    if (!actionEnabled_) return;
    showing_ = true;
    character_->startShowChara();
}

void AdCharaController::charaStopEvent() {
    showing_ = false;
    setTimerLong(false);
}

void AdCharaController::cancelShowChara() {
    logLine("Adキャラ表示キャンセル");
    if (!showing_) return;
    character_->stopShowChara();
    // A show stopped from outside does not reach its end listener, so the listener's work is done
    // here.
    charaStopEvent();
}

bool AdCharaController::touchBegan(Vec2 point) {
    if (!tapEnabled_ || !showing_ || !character_->isTap(point)) return false;
    ParticleController::tapIcon(*host_, point);
    gam().seAdSpeak();
    character_->stopShowChara();
    // Cleared directly and not through charaStopEvent, because the rest must not begin until the
    // popup is closed.
    showing_ = false;
    showMoviePop();
    return true;
}

void AdCharaController::showMoviePop() {
    // The close handler below posts the matching start, so the two events stay paired.
    post(CUSTOM_EVENT_GAME_STOP);
    openPopup(*host_, AdCharaMoviePop::create(), kMoviePop, [this](int) {
        post(CUSTOM_EVENT_GAME_START);
        setTimerLong(false);
    });
}

// --- The timer

void AdCharaController::setTimerLong(bool isLong) {
    gdm().setAdCharaTimerLongFlg(isLong);
    restartTimer(kRestSeconds);
}

void AdCharaController::setTimerReload() {
    restartTimer(int(SEC_RELOAD_AD_CHARA));
}

void AdCharaController::restartTimer(int seconds) {
    timer_.saveNowTime();
    timer_.setTimer(seconds, /*checkNow=*/false);
}

float AdCharaController::getSecTimerSet() {
    const bool isLong = gdm().isAdCharaTimerLongFlg();
    if (DEBUG_AD_CHARA_TIME) return isLong ? SEC_SHOW_AD_CHARA_DEBUG : SEC_RESHOW_AD_CHARA_DEBUG;
    return isLong ? SEC_SHOW_AD_CHARA : SEC_RESHOW_AD_CHARA;
}

}  // namespace game
