#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "key_value_store";

}  // namespace

KeyValueStore::KeyValueStore(Files& files) : files_(files), values_(files.readSave(kFileName)) {}

int KeyValueStore::read(std::string_view key, int fallback) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? entry->second.asInt() : fallback;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void KeyValueStore::write(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    files_.writeSave(kFileName, values_);
}

}  // namespace engine
