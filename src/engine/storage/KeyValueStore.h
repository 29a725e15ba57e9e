// A few named numbers that outlive the run, in one save file of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/storage/ClockTime.h"

namespace engine {

class Files;

class KeyValueStore {
public:
    explicit KeyValueStore(Files& files);

    int read(std::string_view key, int fallback = 0) const;
    // Stores the value and flushes the file.
    void write(std::string_view key, int value);

    // Keys that begin so hold clock times, which move with every change of the clock, the stored ones too.
    // Given at launch, before any of them is read.
    void followClockUnder(std::string prefix);
    // A key never written reads as long ago.
    ClockTime readTime(std::string_view key) const;
    void writeTime(std::string_view key, ClockTime time);
    void moveClockTimes(long long seconds);

private:
    bool followsClock(std::string_view key) const;
    void put(std::string_view key, Value value);

    Files& files_;
    Value::Map values_;
    std::vector<std::string> clockPrefixes_;
    bool timesAsUnsigned_;  // In a file from an earlier version.
};

}  // namespace engine
