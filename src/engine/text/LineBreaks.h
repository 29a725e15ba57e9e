// Splits a text into paragraphs, and a paragraph into lines. It knows characters and widths, but no fonts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Control characters are dropped, and whatever is not UTF-8 becomes the replacement character.
std::vector<std::u32string> paragraphsOf(std::string_view utf8);

struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // Without the spaces that hang over its end.
};

// One advance for each character; a character that shares its glyph with the one before has none.
// A paragraph is at least one line, and only one when `maxWidth` is not above 0.
std::vector<LineSpan> breakLines(std::u32string_view paragraph,
                                 std::span<const std::optional<float>> advances, float maxWidth,
                                 const std::string& language);

}  // namespace engine
