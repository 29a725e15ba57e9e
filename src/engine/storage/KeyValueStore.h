// A few named integers that outlive the run, in one save file of their own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Files;

class KeyValueStore {
public:
    explicit KeyValueStore(Files& files);

    int read(std::string_view key, int fallback = 0) const;
    // Stores the value and flushes the file.
    void write(std::string_view key, int value);

    // Values under keys that begin so are wall-clock seconds, which move with every change of the clock.
    // Those of 0 or less are not times, and stay as they are.
    void followClockUnder(std::string prefix);
    // A time is kept from 1 to the largest int; one pushed past either end is remembered as it would be, so
    // that a change undone brings it back.
    void moveClockTimes(long long seconds);
    // The range of a clock time: 0 is kept for one never written.
    static int clockTimeInRange(long long time);

private:
    bool followsClock(std::string_view key) const;

    Files& files_;
    Value::Map values_;
    std::vector<std::string> clockPrefixes_;
    std::map<std::string, long long, std::less<>> beyondRange_;
};

}  // namespace engine
