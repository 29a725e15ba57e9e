#include "game/toolkit/QBTimeRecovery.h"

#include <climits>

#include "engine/storage/KeyValueStore.h"
#include "game/data/Numbers.h"

namespace game {
namespace {

constexpr std::string_view kCheck = "check";
constexpr std::string_view kKeyPrefix = "TimeNo";

// A stored 0 means never saved, which the timers read as a start in 1970.
int storable(long long start) {
    return int(std::clamp<long long>(start, 1, INT_MAX));
}

// Those whose start follows the clock.
std::vector<QBTimeRecovery*>& liveTimers() {
    static std::vector<QBTimeRecovery*> timers;
    return timers;
}

}  // namespace

QBTimeRecovery::QBTimeRecovery() {
    liveTimers().push_back(this);
}

QBTimeRecovery::~QBTimeRecovery() {
    std::erase(liveTimers(), this);
}

void QBTimeRecovery::initTimer(int number) {
    number_ = number;
    startRunning();
}

void QBTimeRecovery::setTimer(int intervalSeconds, bool checkNow) {
    followClock();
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
    followClock();
    // As after time away with the clock set back. Stored so, the next launch counts the same.
    if (const int now = getNowTime(); start_ > now) {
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

// While the game runs, moving the wall clock gives no time and takes none: a network correction must go
// unseen, and a clock moved and put right again must leave every wait where it was. So every stored start,
// whether its timer runs or not, and every timer's own start move with the clock, and a wait goes on by the
// time that really passed. Time away is counted by the wall clock alone, since there is nothing else.
void QBTimeRecovery::followClock() {
    const long long change = Engine::current().takeClockChange();
    if (change == 0) return;
    logLine("QBTimeRecovery: the clock moved by [%lld] s during play", change);
    for (const std::string& key : store().keys()) {
        if (!key.starts_with(kKeyPrefix)) continue;
        if (const int stored = store().read(key); stored > 0) store().write(key, storable(stored + change));
    }
    for (QBTimeRecovery* timer : liveTimers()) timer->start_ += change;
}

int QBTimeRecovery::getRemainSec() {
    followClock();
    return int(interval_ - elapsed() % interval_);
}

int QBTimeRecovery::getBackEventSec() {
    followClock();
    return storable(getNowTime() - elapsed() % interval_);
}

void QBTimeRecovery::saveTimeDB(int time) {
    // What was stored before is brought up to the clock first, and this time is already on it.
    followClock();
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

int QBTimeRecovery::getNowTime() {
    return saturatedInt(host().wallClock());
}

}  // namespace game
