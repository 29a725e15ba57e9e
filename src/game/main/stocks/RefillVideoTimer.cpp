/*
 * Times the wait between two refills by video and passes the time left and the end to the
 * controller. The wait is counted from a start time that timer_ stores, which is how it outlasts
 * this object. The constructor resumes from that time, while setTimer replaces it first.
 */
#include "game/main/stocks/RefillVideoTimer.h"

#include "game/main/stocks/RefillController.h"

namespace game {

RefillVideoTimer::RefillVideoTimer(const StockRules& rules) : waitSeconds_(rules.video.waitSeconds) {
    timer_.initTimer(rules.video.timerNumber);
    timer_.addTimerCountListener([this](int remaining) { timerCountCallback(remaining); });
    timer_.addTimerEventListener([this](int) { timerEventCallback(); });
    listen(Engine::kBackFromBackground, [this] { catchUp(); });
    startTimer();
}

void RefillVideoTimer::startTimer() {
    running_ = true;
    // In the constructor no controller is set yet, so an end reported during this call would be
    // lost. Without the immediate check it comes with a later report.
    timer_.setTimer(waitSeconds_, /*checkNow=*/false);
}

void RefillVideoTimer::stopTimer() {
    running_ = false;
    timer_.stopTimer();
}

void RefillVideoTimer::catchUp() {
    if (running_) timer_.setTimer(waitSeconds_, /*checkNow=*/true);
}

void RefillVideoTimer::setTimer() {
    // Stored before the start, or the new wait would be counted from the old time.
    timer_.saveNowTime();
    startTimer();
}

void RefillVideoTimer::timerCountCallback(int remaining) {
    if (controller_) controller_->showVideoWait(remaining);
}

void RefillVideoTimer::timerEventCallback() {
    if (controller_) controller_->endVideoWait();
    stopTimer();
    // Ended at any clock, until a video is used.
    timer_.saveTimeDB(ClockTime::longAgo());
}

}  // namespace game
