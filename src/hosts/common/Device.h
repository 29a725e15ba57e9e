// What the machine says of the time and of its user's language.
#pragma once

#include <string_view>

#include "engine/Host.h"

namespace hosts {

// Seconds since 1970.
double systemClock();

// Reads "zh_TW.UTF-8" and "zh-Hant-TW" alike. A name that has no language, such as "C", is English.
engine::DeviceLocale parseLocale(std::string_view name);
engine::DeviceLocale systemLocale();

}  // namespace hosts
