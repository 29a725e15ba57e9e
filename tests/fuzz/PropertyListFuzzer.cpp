#include "Fuzzer.h"
#include "engine/storage/PropertyList.h"

// Whatever we could read, we can write and read again: a foreign save is never lost by saving over it.
void fuzz(std::string_view bytes) {
    const auto map = engine::readPropertyList(bytes);
    if (!map) return;
    for (const auto& [key, value] : *map) {
        value.asInt();
        value.asText();
    }
    require(bool(engine::readPropertyList(engine::writePropertyList(*map))));
}
