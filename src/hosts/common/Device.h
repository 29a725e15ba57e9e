// What the machine says of the time and of its user's language.
#pragma once

#include <string_view>

#include "engine/Host.h"
#include "engine/storage/ClockTime.h"

namespace hosts {

// Seconds since 1970.
double systemClock();
// Seconds since the machine started, sleep included.
double uptimeClock();
// From 1970 on, as far as the saves keep a time.
constexpr bool isClockTime(double seconds) {
    return seconds >= 0 && seconds <= double(engine::ClockTime::kFarthest);
}

// Reads "zh_TW.UTF-8" and "zh-Hant-TW" alike. A name that has no language, such as "C", is English.
engine::DeviceLocale parseLocale(std::string_view name);
engine::DeviceLocale systemLocale();

}  // namespace hosts
