#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "key_value_store";
// In a file whose clock times are whole seconds of 64 bits. Earlier versions kept some starts as unsigned
// seconds of 32 bits, which reached the file as negative numbers once the clock was past 2038.
constexpr std::string_view kWholeTimesKey = "ClockTimesWhole";

}  // namespace

KeyValueStore::KeyValueStore(Files& files)
    : files_(files), values_(files.readSave(kFileName)), timesAsUnsigned_(!values_.contains(kWholeTimesKey)) {
    values_.insert_or_assign(std::string(kWholeTimesKey), 1);
}

int KeyValueStore::read(std::string_view key, int fallback) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? entry->second.asInt() : fallback;
}

void KeyValueStore::write(std::string_view key, int value) {
    put(key, value);
}

ClockTime KeyValueStore::readTime(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? ClockTime::fromStored(entry->second) : ClockTime::longAgo();
}

void KeyValueStore::writeTime(std::string_view key, ClockTime time) {
    put(key, time.toStored());
}

void KeyValueStore::put(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    files_.writeSave(kFileName, values_);
}

void KeyValueStore::followClockUnder(std::string prefix) {
    if (std::ranges::find(clockPrefixes_, prefix) != clockPrefixes_.end()) return;
    // Read as the earlier version read them: a negative time is the unsigned one that it stood for.
    for (auto& [key, value] : values_) {
        if (timesAsUnsigned_ && key.starts_with(prefix) && value.asWhole() < 0)
            value = static_cast<long long>(static_cast<std::uint32_t>(value.asInt()));
    }
    clockPrefixes_.push_back(std::move(prefix));
}

bool KeyValueStore::followsClock(std::string_view key) const {
    return std::ranges::any_of(clockPrefixes_,
                               [key](const std::string& prefix) { return key.starts_with(prefix); });
}

void KeyValueStore::moveClockTimes(long long seconds) {
    bool moved = false;
    for (auto& [key, value] : values_) {
        if (!followsClock(key)) continue;
        const ClockTime time = ClockTime::fromStored(value);
        if (time.isLongAgo()) continue;
        value = time.movedBy(seconds).toStored();
        moved = true;
    }
    if (moved) files_.writeSave(kFileName, values_);
}

}  // namespace engine
