// A moment on the wall clock that a wait keeps as its start: whole seconds since 1970, in 64 bits, so that
// any date a device may show fits, or long ago. Every such start is measured, stored, moved by a change of
// the clock and read through this, so that one rule holds for every wait in the game.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>

#include "engine/core/Value.h"

namespace engine {

class ClockTime {
public:
    // Farther from 1970 than this, in either direction, a reading of the clock is held there: some 285
    // million years, where a double still counts every second.
    static constexpr long long kFarthest = 1LL << 53;

    // The host's wall clock, to the second below.
    static ClockTime now();
    // The same for a reading in seconds.
    static ClockTime ofReading(double seconds) {
        return at(static_cast<long long>(std::floor(inRange(seconds))));
    }
    // A reading of a clock, with its fraction, held within reach.
    static double inRange(double seconds) {
        return std::isnan(seconds) ? 0 : std::clamp<double>(seconds, -kFarthest, kFarthest);
    }
    static constexpr ClockTime at(long long seconds) { return ClockTime(held(seconds)); }
    // Before every clock: a wait that has ended, or was never begun. No change of the clock moves it.
    static constexpr ClockTime longAgo() { return ClockTime(kLongAgo); }

    bool isLongAgo() const { return seconds_ == kLongAgo; }
    long long seconds() const { return seconds_; }

    // Where a change of the clock takes it. Long ago stays where it is.
    ClockTime movedBy(long long change) const;
    ClockTime earlierBy(long long seconds) const { return movedBy(-held(seconds)); }
    // Seconds from `start` to this, negative when the start is later. From long ago it is more than any wait.
    long long since(ClockTime start) const { return seconds_ - start.seconds_; }

    auto operator<=>(const ClockTime&) const = default;

    // In a store, 0 (never written) and 1 (a wait that has ended) are long ago, which is written as 1. A time
    // that falls on either of those two seconds is stored at the second after them.
    static ClockTime fromStored(const Value& stored);
    Value toStored() const;

private:
    // Far enough below every time that the seconds from it to any time still fit.
    static constexpr long long kLongAgo = -(1LL << 62);
    static constexpr long long kNeverWritten = 0;
    static constexpr long long kEnded = 1;

    constexpr explicit ClockTime(long long seconds) : seconds_(seconds) {}
    static constexpr long long held(long long seconds) {
        return seconds < -kFarthest ? -kFarthest : seconds > kFarthest ? kFarthest : seconds;
    }

    long long seconds_;
};

}  // namespace engine
