#include "game/platform/shop/ShopMovieAdButton.h"

#include "game/main/items/Gems.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kButton{.z = 10, .tag = 20};
constexpr Slot kText{.z = 1, .tag = 30};

constexpr int kWaitSeconds = int(DEBUG_MOVIE_TIME ? SEC_SHOP_MOVIE_RECOVERY_DEBUG : SEC_SHOP_MOVIE_RECOVERY);
constexpr float kGuardSeconds = 0.5f;

Handle<Label> createRowText() {
    return QBUI::createLabelKV("", {240, 1053},
                               {.size = 28,
                                .anchor = anchor::kLeft,
                                .box = {280, 100},
                                .align = Align::Left,
                                .verticalAlign = VerticalAlign::Top});
}

}  // namespace

ShopMovieAdButton::ShopMovieAdButton()
    : button_(add(QBUI::createButtonMovieSmall({555, 976}, text(KEY_TEXT::ShopWatch)), kButton)),
      text_(add(createRowText(), kText)),
      guard_(*this, kGuardSeconds) {
    listen(CUSTOM_EVENT_MOVIE_COMPLETE_SHOP_BUTTON,
           [this](const Value& watched) { movieComplete(watched.asBool()); });
    onTap(button_, {.sound = false, .guard = &guard_}, [this] { checkShowMovie(); });
    setMovieButtonEnabled(gdm().isMovieAd01Enable());
    initTimer();
}

void ShopMovieAdButton::setMovieButtonEnabled(bool available) {
    available_ = available;
    setMenuEnabled(available);
    stopButtonAction();
    if (available) {
        setTxtMovie();
        startButtonAction();
    } else {
        setTxtTime(kWaitSeconds);
    }
}

void ShopMovieAdButton::setMenuEnabledFromWithOut(bool on) {
    setMenuEnabled(on && gdm().isMovieAd01Enable());
}

void ShopMovieAdButton::startButtonAction() {
    button_.run(forever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.0f))));
}

void ShopMovieAdButton::stopButtonAction() {
    button_.stopActions();
    button_.setScale(1);
}

void ShopMovieAdButton::setTxtMovie() {
    text_.setText(text(KEY_TEXT::ShopVideoReady));
}

void ShopMovieAdButton::setTxtTime(int seconds) {
    text_.setText(formatted("%s %s", text(KEY_TEXT::ShopVideoWait), QBUtil::formatTime01(seconds)));
}

void ShopMovieAdButton::initTimer() {
    timer_.initTimer(QBTIMER_NO_MOVIE_SHOP);
    timer_.addTimerCountListener([this](int remaining) { timerCountCallback(remaining); });
    timer_.addTimerEventListener([this](int intervals) { timerEventCallback(intervals); });
    if (!available_) startTimer();
}

void ShopMovieAdButton::startTimer() {
    logLine("[ShopMovieAdButton::startTimer]");
    timer_.setTimer(kWaitSeconds, /*checkNow=*/true);
}

void ShopMovieAdButton::stopTimer() {
    logLine("[ShopMovieAdButton::stopTimer]");
    timer_.stopTimer();
}

void ShopMovieAdButton::timerCountCallback(int remaining) {
    if (!available_) setTxtTime(remaining);
}

void ShopMovieAdButton::timerEventCallback(int intervals) {
    logLine("[[ShopMovieAdButton::timerEventCallback:[%d]]", intervals);
    stopTimer();
    setMovieButtonEnabled(true);
    gdm().setMovieAd01Enable(true);
    gdm().saveGameData();
}

void ShopMovieAdButton::movieComplete(bool watched) {
    if (watched) grantReward();
    gam().resumeBgm();
    control(Control::EnableMenu);
}

void ShopMovieAdButton::grantReward() {
    kVideoReward.grant(*this, showGetPopup);

    setMovieButtonEnabled(false);
    timer_.saveNowTime();
    startTimer();
    gdm().setMovieAd01Enable(false);
    gdm().saveGameData();

    control(Control::UpdateCount);
}

void ShopMovieAdButton::showGetPopup() {
    // The shop is still open behind the notice, so play stays stopped.
    kVideoReward.announce(/*resume=*/false);
}

void ShopMovieAdButton::control(Control request) const {
    if (controlListener_) controlListener_(request);
}

}  // namespace game
