// One face of a font file: shapes characters into glyphs and draws those. Measures are in ems.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/SystemFonts.h"

namespace engine {

struct ShapedGlyph {
    unsigned id = 0;
    std::size_t character = 0;  // The index of the first character that it stands for.
    Vec2 offset;
    float advance = 0;
};

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphMask {
    int left = 0;  // From the pen, in pixels with y up.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

template <auto destroy>
struct DestroyWith {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, DestroyWith<destroy>>;

class FontFace {
public:
    static constexpr int kSubpixels = 64;

    // Lengths are in subpixels.
    struct MaskRequest {
        unsigned glyph = 0;
        int size = 0;
        int shift = 0;   // To the right of a whole pixel.
        int stroke = 0;  // Above 0, the mask is a line that reaches this far to both sides of the contour.

        friend auto operator<=>(const MaskRequest&, const MaskRequest&) = default;
    };

    // Null when the file holds no such scalable face.
    static std::shared_ptr<FontFace> open(const FontFile& file);

    std::string_view family() const;
    bool isBold() const;
    bool has(char32_t character) const;
    // The height above the baseline that the eye takes for the middle of a line.
    float middle() const { return middle_; }

    // Appends the glyphs of text[begin, end); the rest of the text is their context.
    void shape(std::u32string_view text, std::size_t begin, std::size_t end, const std::string& language,
               std::vector<ShapedGlyph>& glyphs) const;

    // Valid until the next trimMasks().
    const GlyphMask& mask(const MaskRequest& request);
    void trimMasks();

private:
    float ems(hb_position_t units) const { return static_cast<float>(units) / face_->units_per_EM; }
    float measureMiddle() const;
    GlyphMask draw(const MaskRequest& request);

    Owned<hb_blob_t, hb_blob_destroy> bytes_;
    Owned<hb_font_t, hb_font_destroy> shaper_;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    FT_Face face_ = nullptr;  // The library owns it.
    float middle_ = 0;
    std::map<MaskRequest, GlyphMask> masks_;
    std::size_t maskBytes_ = 0;
};

}  // namespace engine
