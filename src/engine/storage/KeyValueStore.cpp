#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "key_value_store";

}  // namespace

int KeyValueStore::clockTimeInRange(long long time) {
    return int(std::clamp<long long>(time, 1, INT_MAX));
}

KeyValueStore::KeyValueStore(Files& files) : files_(files), values_(files.readSave(kFileName)) {}

int KeyValueStore::read(std::string_view key, int fallback) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? entry->second.asInt() : fallback;
}

void KeyValueStore::write(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    if (const auto beyond = beyondRange_.find(key); beyond != beyondRange_.end()) beyondRange_.erase(beyond);
    files_.writeSave(kFileName, values_);
}

void KeyValueStore::followClockUnder(std::string prefix) {
    if (std::ranges::find(clockPrefixes_, prefix) == clockPrefixes_.end())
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
        const auto beyond = beyondRange_.find(key);
        if (beyond == beyondRange_.end() && value.asInt() <= 0) continue;
        const long long time = beyond != beyondRange_.end() ? beyond->second : value.asInt();
        const long long movedTime = time + seconds;
        value = clockTimeInRange(movedTime);
        if (movedTime == value.asInt()) {
            if (beyond != beyondRange_.end()) beyondRange_.erase(beyond);
        } else {
            beyondRange_.insert_or_assign(key, movedTime);
        }
        moved = true;
    }
    if (moved) files_.writeSave(kFileName, values_);
}

}  // namespace engine
