/*
 * Reads the clocks and the locale from the system. `systemLocale` takes the first variable that is
 * set and not empty, in the order in which POSIX ranks them, and lets `parseLocale` take it apart.
 */
#include "hosts/common/Device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace hosts {

double systemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double uptimeClock() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

engine::DeviceLocale parseLocale(std::string_view name) {
    std::string tag(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(tag, '_', '-');
    const std::string language = tag.substr(0, tag.find('-'));
    if (language.size() != 2) return {"en", "", "en"};
    // In "zh-Hant-TW" the third character from the end is a dash, so the region is "TW"; "zh-Hant"
    // has none there and gets no region.
    const bool hasRegion = tag.size() > 3 && tag[tag.size() - 3] == '-';
    return {language, hasRegion ? tag.substr(tag.size() - 2) : "", tag};
}

engine::DeviceLocale systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && name[0] != '\0') return parseLocale(name);
    }
    return parseLocale("C");
}

}  // namespace hosts
