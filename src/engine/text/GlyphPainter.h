// Glyphs that have found their places, and their painting at one resolution.
#pragma once

#include <memory>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/Typesetter.h"

namespace engine {

struct TextLayout::Glyphs {
    struct Glyph {
        std::shared_ptr<FontFace> face;
        unsigned id = 0;
        Vec2 pen;  // In points from the box's bottom left.
    };

    std::vector<Glyph> placed;
    float size = 0;
    float outlineWidth = 0;
};

// A text too large for one image is painted at a lower resolution.
PaintedText paintGlyphs(const TextLayout::Glyphs& glyphs, float pixelsPerPoint, Colour fill, Colour outline);

}  // namespace engine
