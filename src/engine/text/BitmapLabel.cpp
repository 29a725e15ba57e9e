/*
 * Builds bitmap fonts and draws one line of text with them. A font comes from a .fnt file or from
 * a grid of cells; setText then resolves the text into a row of glyph copies and the label's size,
 * and draw only walks that row, so no lookup happens per frame.
 */
#include "engine/text/BitmapLabel.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The value of `key=value` or `key="value"` on a line of a .fnt file.
Value field(std::string_view line, const std::string& key) {
    // The space in front keeps a short key from matching the end of a longer one. In "char id=65
    // x=10" the key "x" is found at 10, and its value starts at 10 + 1 + 2 = 13. A value with no
    // closing mark runs to the line's end.
    const std::size_t at = line.find(' ' + key + '=');
    if (at == std::string_view::npos) return {};
    std::string_view rest = line.substr(at + key.size() + 2);
    const bool quoted = rest.starts_with('"');
    rest.remove_prefix(quoted);
    return std::string(rest.substr(0, rest.find(quoted ? '"' : ' ')));
}

}  // namespace

BitmapFont BitmapFont::fromFile(std::string_view name) {
    BitmapFont font;
    // An asset that cannot be read counts as empty and gives a font without glyphs.
    std::istringstream lines(files().readAsset(name).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const char* key) { return float(field(line, key).asInt()); };
        if (line.starts_with("common ")) {
            font.lineHeight = number("lineHeight");
        } else if (line.starts_with("page ")) {
            font.picture = textures().frameOrFile(field(line, "file").asText());
        } else if (line.starts_with("char ")) {
            font.glyphs[field(line, "id").asInt()] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                number("xadvance")};
        }
    }
    return font;
}

BitmapFont BitmapFont::fromGrid(Picture picture, Size cell, char first) {
    BitmapFont font{std::move(picture), cell.height};
    // The cell's sides must be above zero. A part of a cell at the right or bottom edge is
    // dropped: a picture 100 wide with cells of 16 has 6 columns.
    const int columns = int(font.picture.size.width / cell.width);
    const int rows = int(font.picture.size.height / cell.height);
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns;
        font.glyphs[first + i] = {
            {float(i % columns) * cell.width, float(row) * cell.height, cell.width, cell.height},
            {},
            cell.width};
    }
    return font;
}

void BitmapLabel::setText(std::string_view text) {
    text_ = text;
    line_.clear();
    float width = 0;
    // Each byte is looked up by itself. As unsigned char it gives 0 to 255, where a signed char
    // could give a negative key.
    for (const unsigned char character : text_) {
        const auto glyph = font_.glyphs.find(character);
        if (glyph == font_.glyphs.end()) continue;
        line_.push_back(glyph->second);
        width += glyph->second.advance;
    }
    setSize({width, font_.lineHeight});
}

void BitmapLabel::draw(Painter& painter, const Pen& pen) {
    float x = 0;
    for (const auto& [part, offset, advance] : line_) {
        // Offsets count down from the line's top, but y here runs up. With a line height of 20, an
        // offset of 4 and a height of 12, the glyph's bottom is at 4 and its top at 16.
        const Rect target{x + offset.x, font_.lineHeight - offset.y - part.height, part.width, part.height};
        painter.draw(font_.picture, part, target, pen);
        x += advance;
    }
}

}  // namespace engine
