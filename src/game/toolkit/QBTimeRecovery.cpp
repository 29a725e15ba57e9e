#include "game/toolkit/QBTimeRecovery.h"

#include "engine/storage/KeyValueStore.h"
#include "game/data/Numbers.h"

namespace game {
namespace {

constexpr std::string_view kCheck = "check";
constexpr std::string_view kKeyPrefix = "TimeNo";

// A stored 0 means never saved, which the timers read as a start in 1970.
int storable(long long start) {
    return KeyValueStore::clockTimeInRange(start);
}

}  // namespace

QBTimeRecovery::QBTimeRecovery() {
    listen(Engine::kClockMoved, [this](const Value& seconds) { start_ += seconds.asInt(); });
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
    if (const long long now = clockNow(); start_ > now) {
        start_ = now;
        reported_ = 0;
        saveTimeDB(storable(now));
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

int QBTimeRecovery::getBackEventSec() const {
    return storable(clockNow() - elapsed() % interval_);
}

void QBTimeRecovery::saveTimeDB(int time) {
    logLine("save timer ID=[%s]", key());
    store().write(key(), storable(time));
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

std::string QBTimeRecovery::key() const {
    return formatted("%s%d", kKeyPrefix, number_);
}

long long QBTimeRecovery::clockNow() {
    return static_cast<long long>(std::floor(host().wallClock()));
}

int QBTimeRecovery::getNowTime() {
    return saturatedInt(double(clockNow()));
}

}  // namespace game
