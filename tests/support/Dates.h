// Clocks of every kind that a phone may show, for the rules that must hold at any of them.
#pragma once

namespace support {

struct Date {
    const char* name;
    double seconds;  // Since 1970.
};

inline constexpr Date kDates[] = {
    {"Near1970", 100},  // A phone whose clock is not yet set.
    {"Now", 1'800'000'000},
    {"Past2038", 2'200'000'000},  // Past the last second that 32 bits hold.
    {"Near2100", 4'100'000'000},
};

// A change of the clock of more than 2^31 seconds.
inline constexpr double kFarChange = 2'200'000'000;

}  // namespace support
