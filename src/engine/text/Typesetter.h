// Turns text into lines of glyphs, and those into pixels. Layout is in points and never depends on the
// resolution, so a text breaks at the same places on every screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Files;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };
enum class FontSource { System, Asset };

struct TextStyle {
    static constexpr float kLineHeight = 1.3f;  // Times the size, in every font.

    std::string font;  // A family, perhaps ending in " Bold", or an asset's name; empty for the default.
    FontSource source = FontSource::System;
    float size = 20;
    Size box;  // Text wraps at a width above 0. A side of 0 is as long as the text needs.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    float outlineWidth = 0;
};

struct TextLayout {
    struct Glyphs;

    Size size;      // The box, with its open sides filled in.
    Size textSize;  // The widest line, and all the lines' height. It may exceed the box; nothing is cut off.
    int lineCount = 0;
    int missingGlyphs = 0;  // Characters that no font has.
    std::shared_ptr<const Glyphs> glyphs;
};

struct PaintedText {
    Image image;
    Rect area;  // What the image covers, in points from the box's bottom left.
};

class Typesetter {
public:
    explicit Typesetter(Files& files);
    ~Typesetter();

    // Chooses regional glyphs and line-breaking rules: "ja", "en", "zh-Hans", "zh-Hant" or "ko".
    void setLanguage(std::string_view language);

    TextLayout layOut(std::string_view text, const TextStyle& style);
    PaintedText paint(const TextLayout& layout, float pixelsPerPoint, Colour fill, Colour outline);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
