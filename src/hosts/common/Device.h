// What the machine says of the time and of its user's language.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/Host.h"

namespace hosts {

// Seconds since 1970.
double systemClock();
// Seconds since the machine started, sleep included.
double uptimeClock();
// From 1970 to 2106: the saves hold times as unsigned 32-bit seconds.
constexpr bool isClockTime(double seconds) {
    return seconds >= 0 && seconds <= std::numeric_limits<std::uint32_t>::max();
}

// Reads "zh_TW.UTF-8" and "zh-Hant-TW" alike. A name that has no language, such as "C", is English.
engine::DeviceLocale parseLocale(std::string_view name);
engine::DeviceLocale systemLocale();

}  // namespace hosts
