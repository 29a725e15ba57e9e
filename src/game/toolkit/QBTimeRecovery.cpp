#include "game/toolkit/QBTimeRecovery.h"

#include "engine/storage/KeyValueStore.h"
#include "game/data/Numbers.h"

namespace game {
namespace {

constexpr std::string_view kCheck = "check";
constexpr std::string_view kKeyPrefix = "TimeNo";

}  // namespace

QBTimeRecovery::QBTimeRecovery() {
    listen(Engine::kClockMoved, [this](const Value& seconds) { start_ = start_.movedBy(seconds.asWhole()); });
}

void QBTimeRecovery::keepStartsOnTheClock() {
    store().followClockUnder(std::string(kKeyPrefix));
}

void QBTimeRecovery::initTimer(int number) {
    keepStartsOnTheClock();
    number_ = number;
    startRunning();
}

void QBTimeRecovery::setTimer(int intervalSeconds, bool checkNow) {
    interval_ = std::max(1, intervalSeconds);
    start_ = loadTimeDB();
    reported_ = 0;
    lastRemaining_.reset();
    // Scheduled first, so that a listener which stops the timer in the check below really stops it.
    scheduleEvery(kCheck, 1.0f, [this] { check(); });
    if (checkNow) check();
}

void QBTimeRecovery::stopTimer() {
    logLine("Timer停止:NO[%d]", number_);
    cancelSchedule(kCheck);
}

void QBTimeRecovery::check() {
    // As after time away with the clock set back. Stored so, the next launch counts the same.
    if (const ClockTime now = getNowTime(); start_ > now) {
        start_ = now;
        reported_ = 0;
        saveTimeDB(now);
    }
    const int remaining = getRemainSec();
    const long long passed = elapsed() / interval_;
    if (std::exchange(lastRemaining_, remaining) != remaining && countListener_) countListener_(remaining);
    if (passed <= reported_) return;
    const int fresh = saturatedInt(double(passed - std::exchange(reported_, passed)));
    if (eventListener_) eventListener_(fresh);
}

int QBTimeRecovery::getRemainSec() const {
    return int(interval_ - elapsed() % interval_);
}

ClockTime QBTimeRecovery::getBackEventSec() const {
    return getNowTime().earlierBy(elapsed() % interval_);
}

void QBTimeRecovery::saveTimeDB(ClockTime time) {
    logLine("save timer ID=[%s]", key());
    store().writeTime(key(), time);
}

ClockTime QBTimeRecovery::loadTimeDB() const {
    logLine("load timer ID=[%s]", key());
    const ClockTime time = store().readTime(key());
    logLine("LoadTime:[%d] ID=[%s]", time.seconds(), key());
    return time;
}

// True when the stored number is above 0: a start after 1970, or the end of a wait. Nothing asks.
bool QBTimeRecovery::isInitialize() const {
    const int time = store().read(key());
    logLine("QBTimeRecovery::isInitialize: time=[%d]", time);
    return time > 0;
}

std::string QBTimeRecovery::key() const {
    return formatted("%s%d", kKeyPrefix, number_);
}

}  // namespace game
