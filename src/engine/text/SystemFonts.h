// Finds the fonts installed on the machine. The catalogue is read once in a process, on a thread of its own.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::string path;
    int index = 0;  // Which face of a collection.

    friend auto operator<=>(const FontFile&, const FontFile&) = default;
};

// Starts reading the catalogue, so that the first text need not wait for it.
void warmSystemFonts();

// Only that very family: a look-alike would break a text at different places on different machines.
std::optional<FontFile> findFontFamily(const std::string& family, bool bold);
// The machine's favourite sans-serif font among those that have the character.
std::optional<FontFile> findFontWith(char32_t character, bool bold);

}  // namespace engine
