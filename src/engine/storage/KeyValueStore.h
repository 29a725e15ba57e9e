// A few named integers that outlive the run, in one save file of their own.
#pragma once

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
    std::vector<std::string> keys() const;
    // Stores the value and flushes the file.
    void write(std::string_view key, int value);

private:
    Files& files_;
    Value::Map values_;
};

}  // namespace engine
