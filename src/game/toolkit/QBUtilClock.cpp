// QBUtil's readings of the wall clock.
#include "game/Prelude.h"
#include "game/toolkit/QBUtil.h"

namespace game {

// The fraction is kept here, while getNowTimeSec() gives whole seconds.
double QBUtil::getNowTimeMicroSec() {
    return ClockTime::inRange(host().wallClock());
}

long long QBUtil::getNowTimeSec() {
    return ClockTime::now().seconds();
}

std::tm QBUtil::getNowTime() {
    const std::time_t now = getNowTimeSec();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

int QBUtil::getNowDateInt() {
    const std::tm now = getNowTime();
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give 20240305.
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

}  // namespace game
