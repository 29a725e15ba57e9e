#include "game/toolkit/QBTimeRecovery.h"

#include "engine/storage/KeyValueStore.h"
#include "game/data/Numbers.h"

namespace game {
namespace {

constexpr std::string_view kCheck = "check";

}  // namespace

void QBTimeRecovery::initTimer(int number) {
    number_ = number;
    startRunning();
}

void QBTimeRecovery::setTimer(int intervalSeconds, bool checkNow) {
    interval_ = std::max(1, intervalSeconds);
    start_ = loadTimeDB();
    reported_ = 0;
    lastRemaining_.reset();
    lastCheck_.reset();
    // Scheduled first, so that a listener which stops the timer in the check below really stops it.
    scheduleEvery(kCheck, 1.0f, [this] { check(); });
    if (checkNow) check();
}

void QBTimeRecovery::stopTimer() {
    logLine("Timer停止:NO[%d]", number_);
    cancelSchedule(kCheck);
}

void QBTimeRecovery::check() {
    followClock();
    const int remaining = getRemainSec();
    const long long passed = elapsed() / interval_;
    if (std::exchange(lastRemaining_, remaining) != remaining && countListener_) countListener_(remaining);
    if (passed <= reported_) return;
    const int fresh = saturatedInt(double(passed - std::exchange(reported_, passed)));
    if (eventListener_) eventListener_(fresh);
}

// The wall clock may be set back at any time; had the start stood, the wait would have lasted until the clock
// passed it again. While the timer runs, the time already counted stays counted, in the store too. A start
// that lies ahead, as after a launch with the clock set back, counts as now, and is kept so for the next
// launch. Either way no wait is longer than its interval, and none is shortened.
void QBTimeRecovery::followClock() {
    const int now = getNowTime();
    if (lastCheck_ && now < *lastCheck_) {
        const int shift = now - *lastCheck_;
        start_ = saturatingAdd(start_, shift);
        // What the owner has stored for its next start moves with the clock too.
        if (const int stored = loadTimeDB(); stored > 0) saveTimeDB(saturatingAdd(stored, shift));
    }
    lastCheck_ = now;
    if (start_ <= now) return;
    start_ = now;
    reported_ = 0;
    saveTimeDB(now);
}

int QBTimeRecovery::getRemainSec() const {
    return saturatingAdd(interval_, -int(elapsed() % interval_));
}

int QBTimeRecovery::getBackEventSec() const {
    return saturatingAdd(getNowTime(), -int(elapsed() % interval_));
}

void QBTimeRecovery::saveTimeDB(int time) {
    logLine("save timer ID=[%s]", key());
    store().write(key(), time);
}

int QBTimeRecovery::loadTimeDB() const {
    logLine("load timer ID=[%s]", key());
    const int time = store().read(key());
    logLine("LoadTime:[%d] ID=[%s]", time, key());
    return time;
}

bool QBTimeRecovery::isInitialize() const {
    const int time = loadTimeDB();
    logLine("QBTimeRecovery::isInitialize: time=[%d]", time);
    return time > 0;
}

int QBTimeRecovery::getNowTime() {
    return saturatedInt(host().wallClock());
}

}  // namespace game
