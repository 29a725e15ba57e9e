/*
 * Runs the guide's visits as a chain of states, driven by a timer, the walks' arrival reports and
 * taps. After the cool-down a visit falls due, a guide is drawn and walks in, stands for a limited
 * time and walks out, which starts the next cool-down. One timer serves both waits, so what its
 * end means depends on the state. Rewards arrive separately, as events, and do not depend on the
 * state.
 */
#include "game/platform/guide/InfoCharaController.h"

#include "game/main/items/Gems.h"
#include "game/platform/guide/InfoOfferPop.h"
#include "game/platform/publisher/Vynmanager.h"
#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kGuideTag = 5010;
constexpr Slot kMoviePop{.z = 1010, .tag = 5120};
constexpr Slot kSnsPop{.z = 1010, .tag = 5110};

constexpr int kPatienceSeconds = 120;

}  // namespace

// Adds up the weights and stops at the first guide whose running sum reaches the draw. With
// weights of 0.5, 0.3 and 0.2, a draw of 0.6 is above 0.5 but not above 0.8, so it gives 1. Should
// rounding leave the whole sum just below the draw, guide 0 comes.
int chooseGuide(float draw) {
    float sum = 0;
    for (int i = 0; i < MAX_INFO_CHARA_NUM; ++i) {
        sum += ADDS_INFO_CHARA_NUM[i];
        if (sum >= draw) return i;
    }
    return 0;
}

InfoCharaController::InfoCharaController() {
    listen(CUSTOM_EVENT_MOVIE_COMPLETE_INFO_CHARA,
           [this](const Value& done) { movieComplete(done.asBool()); });
    listen(CUSTOM_EVENT_INFOCHARA_SHOW_CANCEL, [this] { cancelShowChara(); });
    listen(CUSTOM_EVENT_TWITTER_COMPLETE_INFOCHARA,
           [this](const Value& done) { callbeckTwitter(done.asBool()); });
}

void InfoCharaController::init(Node& host, int zOrder) {
    host_ = &host;
    initChara(zOrder);
    initTimer();
}

void InfoCharaController::initChara(int zOrder) {
    for (int i = 0; i < MAX_INFO_CHARA_NUM; ++i) {
        // The guides share one tag, so they are told apart by their place in guides_ and not by
        // looking up the tag.
        InfoChara& guide = host_->add(InfoChara::create(), zOrder, kGuideTag);
        guide.init(i + 1, false);
        guide.addEndMoveCenterEventListener([this](bool atCentre) { charaStopEvent(atCentre); });
        guides_[i] = &guide;
    }
}

// --- The timer

void InfoCharaController::initTimer() {
    timer_.initTimer(QBTIMER_NO_INFO_CHARA);
    timer_.addTimerCountListener([this](int secondsLeft) { timerCountCallback(secondsLeft); });
    timer_.addTimerEventListener([this](int) { timerEventCallback(); });
    timer_.saveNowTime();
    timer_.setTimer(Vynmanager::getInstance().GetInfoCharaCD(), /*checkNow=*/true);
}

void InfoCharaController::restartTimer(int seconds) {
    timer_.saveNowTime();
    timer_.setTimer(seconds, /*checkNow=*/false);
}

void InfoCharaController::timerCountCallback(int secondsLeft) {
    post(CUSTOM_EVENT_COUNT_POP_INFO, secondsLeft);
}

// Away turns into a due visit, Standing means that the guide's patience is over, and Offering
// closes the popup as well. In the other states the visit goes on unchanged.
void InfoCharaController::timerEventCallback() {
    timer_.stopTimer();
    withdrawVideoOffer();
    if (state_ == State::Away) {
        state_ = State::Due;
        // With action off the state stays Due, and setActionEnabled starts the visit later.
        if (actionEnabled_) startCharaMoveIn();
    } else if (state_ == State::Standing) {
        setReaveChara(false);
    } else if (state_ == State::Offering) {
        closeInfoPop();
        setReaveChara(false);
    }
}

float InfoCharaController::getSecTimerSet() {
    const bool isLong = gdm().isInfoTimerLongFlg();
    if (DEBUG_INFO_CHARA_TIME) return isLong ? SEC_SHOW_INFO_CHARA_DEBUG : SEC_RESHOW_INFO_CHARA_DEBUG;
    return isLong ? SEC_SHOW_INFO_CHARA : SEC_RESHOW_INFO_CHARA;
}

// --- A visit

void InfoCharaController::setActionEnabled(bool on) {
    actionEnabled_ = on;
    // startCharaMoveIn leaves Due at once, so switching on twice does not start a second visit.
    if (!on || state_ != State::Due) return;
    timer_.stopTimer();
    withdrawVideoOffer();
    startCharaMoveIn();
}

void InfoCharaController::startCharaMoveIn() {
    current_ = chooseGuide(grd().randomFloatAtOnce(0, 1));
    state_ = State::WalkingIn;
    current().startMoveIn();
}

void InfoCharaController::charaStopEvent(bool atCentre) {
    if (atCentre) {
        state_ = State::Standing;
        restartTimer(kPatienceSeconds);
    } else {
        state_ = State::Away;
        // Set here as well as on a tap, because a guide that was cancelled or ran out of patience
        // leaves without one.
        Vynmanager::getInstance().SetInfoCharaCD();
        restartTimer(Vynmanager::kGuideCoolDownSeconds);
    }
}

bool InfoCharaController::touchBegan(Vec2 point) {
    if (!tapEnabled_ || state_ != State::Standing || !current().isTapInfoChara(point)) return false;
    ParticleController::tapIcon(*host_, point);
    gam().seButton();
    Vynmanager::getInstance().CreatADVideoLayerForChara();
    Vynmanager::getInstance().SetInfoCharaCD();
    // The patience timer is left running. If it ends during the walk out, the state does not
    // change, and charaStopEvent sets the timer anew when the guide is gone.
    startCharaMoveOut();
    return true;
}

void InfoCharaController::cancelShowChara() {
    // A guide that is walking in heads for the far edge from where it is, without standing first.
    // An open offer is not cancelled here.
    if (state_ != State::WalkingIn && state_ != State::Standing) return;
    current().cancelMove();
    setReaveChara(false);
}

void InfoCharaController::setReaveChara(bool forLong) {
    gdm().setInfoTimerLongFlg(forLong);
    timer_.stopTimer();
    gdm().setInfoTypeMovie();  // Videos and posts take turns.
    gdm().saveGameData();
    startCharaMoveOut();
}

void InfoCharaController::startCharaMoveOut() {
    state_ = State::WalkingOut;
    current().startMoveOut();
}

// --- The game's own offers

// With no video to show, it is a post's turn. setInfoTypeMovie flips the kind.
void InfoCharaController::withdrawVideoOffer() {
    // A post's turn is left alone, since flipping it would bring the video back.
    if (gdm().isInfoTypeMovie() && !checkMovieEnabled()) gdm().setInfoTypeMovie();
}

void InfoCharaController::checkShowPopup() {
    if (state_ != State::Standing) return;
    state_ = State::Offering;
    if (gdm().isInfoTypeMovie()) {
        showInfoMoviePop();
    } else {
        showInfoSnsPop();
    }
}

void InfoCharaController::showInfoMoviePop() {
    showOffer(InfoMoviePop::create(), kMoviePop);
}

void InfoCharaController::showInfoSnsPop() {
    showOffer(InfoSnsPop::create(), kSnsPop);
}

void InfoCharaController::showOffer(Handle<InfoOfferPop> popup, Slot slot) {
    // An offer that is already open under this tag stays, and the game is not stopped a second
    // time.
    if (host_->child(slot.tag)) return;
    post(CUSTOM_EVENT_GAME_STOP);
    // The digits are made as 00, so the true count is set before the popup opens and not left to
    // the next count event.
    popup->showSecondsLeft(timer_.getRemainSec());
    popup->addAnswerListener([this](bool accepted) { closeInfoPopCallback(accepted); });
    openPopup(*host_, std::move(popup), slot);
}

void InfoCharaController::closeInfoPop() {
    // Both tags are tried, because withdrawVideoOffer may have flipped the kind since the popup
    // opened, so the kind no longer tells which one it is.
    host_->removeChild(kMoviePop.tag);
    host_->removeChild(kSnsPop.tag);
    post(CUSTOM_EVENT_GAME_START);
}

void InfoCharaController::closeInfoPopCallback(bool accepted) {
    post(CUSTOM_EVENT_GAME_START);
    // The answer becomes the long-timer flag: true after an accepted offer, false after a refusal.
    setReaveChara(accepted);
}

void InfoCharaController::movieComplete(bool watched) {
    // The music resumes even when the video was not watched to its end; only the reward depends on
    // that.
    gam().resumeBgm();
    if (watched) kVideoReward.grant(*this);
}

void InfoCharaController::callbeckTwitter(bool posted) {
    if (posted) kPostReward.grant(*this);
}

}  // namespace game
