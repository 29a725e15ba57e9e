/*
 * Turns a stock's events into popups and saved refills. Finding the stock empty opens the offer,
 * while a gem payment or a watched video posts the refill event and leads to a notice. A video
 * also starts the long wait, whose timer reports back through showVideoWait and endVideoWait. The
 * last reported state is kept here, so an offer opened later starts out right. A subclass has to
 * add its timer while it is built, because startVideoWait uses the pointer unchecked.
 */
#include "game/main/stocks/RefillController.h"

namespace game {
namespace {

// shownOffer and showNotice find their popups by tag, so the tags on this layer must differ even
// where z is the same.
constexpr Slot kOffer{.z = 10, .tag = 0};
constexpr Slot kNotice{.z = 10, .tag = 1};
constexpr Slot kVideoTimer{.z = 1, .tag = 2};

constexpr float kVideoRewardDelay = 0.3f;

}  // namespace

RefillController::RefillController(const StockRules& rules) : rules_(rules) {
    listen(rules_.events.foundEmpty, [this] { offerIfEmpty(); });
    listen(rules_.events.gemsPaid, [this] { refillForGems(); });
    listen(rules_.events.videoWatched, [this] { refillForVideo(); });
}

void RefillController::addVideoTimer(Handle<RefillVideoTimer> timer) {
    // The timer has already started itself in its constructor; until init gives it this
    // controller, its reports go nowhere.
    videoTimer_ = &add(std::move(timer), kVideoTimer);
    videoTimer_->init(*this);
}

RefillPop* RefillController::shownOffer() const {
    return child<RefillPop>(kOffer.tag);
}

bool RefillController::offerIfEmpty() {
    if (!rules_.isEmpty()) return false;
    logLine("RefillController::offerIfEmpty:[%s]", rules_.events.foundEmpty);
    offer();
    return true;
}

void RefillController::offer() {
    // Posted even when an offer is already up. closePopupGeneral posts the matching start when the
    // popup closes.
    post(CUSTOM_EVENT_GAME_STOP);
    if (shownOffer()) return;
    RefillPop& popup = openPopup(*this, createOffer(), kOffer, closePopupGeneral);
    popup.init(movieEnabled_);
    // A time left over from a finished wait stays out of sight, since the popup hides it once the
    // video is enabled.
    if (videoWaitLeft_) popup.setWailMovieTime(*videoWaitLeft_);
}

void RefillController::refillForGems() {
    showNotice(GetPop::SceneType::AfterPayment);
    post(rules_.events.refill);
}

// The refill and its four-hour wait are saved as the answer is acted on: a stop may follow before another
// frame runs. Only the notice waits.
void RefillController::refillForVideo() {
    post(rules_.events.refill);
    startVideoWait();
    runAfter(kVideoRewardDelay, [this] { showNotice(GetPop::SceneType::AfterVideo); });
}

// The Java side may report one video twice.
void RefillController::showNotice(GetPop::SceneType paidWith) {
    if (!child(kNotice.tag))
        openPopup(*this, GetPop::create(rules_.notice, paidWith), kNotice, closePopupGeneral);
}

void RefillController::closePopupGeneral(int /*code*/) {
    post(CUSTOM_EVENT_SHOW_AD_INST_CLOSE_POP);
    post(CUSTOM_EVENT_GAME_START);
}

void RefillController::startVideoWait() {
    movieEnabled_ = false;
    videoWaitLeft_ = rules_.video.waitSeconds;
    videoTimer_->setTimer();
}

void RefillController::showVideoWait(int secondsLeft) {
    videoWaitLeft_ = secondsLeft;
    if (RefillPop* popup = shownOffer()) popup->setWailMovieTime(secondsLeft);
}

void RefillController::endVideoWait() {
    movieEnabled_ = true;
    if (RefillPop* popup = shownOffer()) popup->setMovieButtonEnabled(true);
}

}  // namespace game
