/*
 * Joins HarfBuzz, which picks and places glyphs, with FreeType, which draws them, over the same
 * mapped bytes. After open has set up both, shape gives glyph ids and positions in ems, and mask
 * takes such an id with a size in subpixels and returns its coverage. Masks are drawn on first
 * request and kept until trimMasks finds them over budget. Loading a glyph overwrites the face's
 * single slot, so measuring and drawing cannot overlap on one face.
 */
#include "engine/text/FontFace.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr std::size_t kMaskBudgetBytes = 8 << 20;
// Used when a font has none of the sample letters.
constexpr float kUsualMiddle = 0.36f;

GlyphMask fill(FT_Library library, FT_Outline& outline) {
    if (outline.n_points == 0) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // The box grows outwards to whole pixels: the left and bottom edges round down, the right and
    // top edges up. An outline from -10 to 130 subpixels spans pixels -1 to 3, a width of 4.
    const int left = static_cast<int>(box.xMin >> 6);
    const int bottom = static_cast<int>(box.yMin >> 6);
    const int right = static_cast<int>((box.xMax + 63) >> 6);
    const int top = static_cast<int>((box.yMax + 63) >> 6);

    GlyphMask mask{left, top, right - left, top - bottom};
    // FreeType adds ink to the buffer without clearing it first, so it must start as zeros.
    mask.coverage.resize(std::size_t(mask.width) * mask.height);
    const FT_Bitmap target{.rows = unsigned(mask.height),
                           .width = unsigned(mask.width),
                           .pitch = mask.width,
                           .buffer = mask.coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // The bitmap's lower left corner is the origin for FreeType, so the outline is moved there,
    // and ink left of the pen is not cut off. The mask's left and top remember the way back.
    FT_Outline_Translate(&outline, -left * FontFace::kSubpixels, -bottom * FontFace::kSubpixels);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    return mask;
}

GlyphMask stroke(FT_GlyphSlot slot, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(slot->library, &stroker) != 0) return {};
    const Owned<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    const Owned<FT_GlyphRec, FT_Done_Glyph> plain(glyph);
    // With false, the stroker leaves the old glyph alive and points the variable at a new one.
    // Each therefore needs its own owner, and on failure the first still frees the old glyph.
    if (FT_Glyph_Stroke(&glyph, stroker, false) != 0) return {};
    const Owned<FT_GlyphRec, FT_Done_Glyph> stroked(glyph);
    return fill(slot->library, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline);
}

}  // namespace

std::shared_ptr<FontFace> FontFace::open(const FontFile& file) {
    auto font = std::make_shared<FontFace>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // Owned from here on, so that each early return below frees the library.
    font->library_.reset(library);

    // The file is mapped, not read: of a 20 MB collection only the glyphs in use are ever touched.
    font->bytes_.reset(hb_blob_create_from_file(file.path.c_str()));
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(font->bytes_.get(), &length));
    // FreeType reads from these bytes for as long as the face lives. The blob is declared before
    // the library in the class, and so is destroyed after it.
    if (FT_New_Memory_Face(library, bytes, length, file.index, &font->face_) != 0) return nullptr;
    // The units per em are a divisor in ems(), so a face with zero of them is refused.
    if (!FT_IS_SCALABLE(font->face_) || font->face_->units_per_EM == 0) return nullptr;

    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(font->bytes_.get(), file.index));
    // The font keeps its own reference to the face, so that may go at the end of this scope. No
    // scale is set, which leaves positions in font units, as ems() expects.
    font->shaper_.reset(hb_font_create(tables.get()));
    font->middle_ = font->measureMiddle();
    return font;
}

std::string_view FontFace::family() const {
    return face_->family_name ? face_->family_name : "";
}

bool FontFace::isBold() const {
    return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

bool FontFace::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_.get(), character, &glyph);
}

// A font's ascent and descent say little about where its ink is, so typical letters are measured instead.
float FontFace::measureMiddle() const {
    float sum = 0;
    int count = 0;
    for (const char32_t sample : {U'H', U'国', U'한'}) {
        const FT_UInt glyph = FT_Get_Char_Index(face_, sample);
        if (glyph == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) continue;
        const FT_Glyph_Metrics& ink = face_->glyph->metrics;
        if (ink.height == 0) continue;
        // The middle is the ink's top less half its height. In an em of 2048 units, an H that is
        // 1400 high on the baseline gives 700 / 2048, about 0.34.
        sum += ems(static_cast<hb_position_t>(ink.horiBearingY - ink.height / 2));
        ++count;
    }
    return count > 0 ? sum / count : kUsualMiddle;
}

void FontFace::shape(std::u32string_view text, std::size_t begin, std::size_t end,
                     const std::string& language, std::vector<ShapedGlyph>& glyphs) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text and a range in it, so letters outside the range can affect the
    // shapes inside. Clusters also count from the start of the whole text, not from begin.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                        unsigned(begin), int(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    // Fills in only what is still unset, here the script, so it has to follow the direction and
    // language.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .offset = {ems(places[i].x_offset), ems(places[i].y_offset)},
                          .advance = ems(places[i].x_advance)});
    }
}

const GlyphMask& FontFace::mask(const MaskRequest& request) {
    // A failed or blank glyph is stored as an empty mask, so it is not tried again. Map entries do
    // not move when others are added, so earlier references stay good.
    const auto [entry, isNew] = masks_.try_emplace(request);
    if (isNew) {
        entry->second = draw(request);
        maskBytes_ += sizeof *entry + entry->second.coverage.size();
    }
    return entry->second;
}

void FontFace::trimMasks() {
    if (maskBytes_ < kMaskBudgetBytes) return;
    masks_.clear();
    maskBytes_ = 0;
}

// Unhinted, so that a text has the same shape at every scale.
GlyphMask FontFace::draw(const MaskRequest& request) {
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
    // is a pixel. The size is thus the em in 64ths of a pixel.
    if (FT_Set_Char_Size(face_, 0, request.size, 0, 0) != 0) return {};
    if (FT_Load_Glyph(face_, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // Shifted before the choice below, so that a letter and its outline move by the same fraction.
    FT_Outline_Translate(&slot->outline, request.shift, 0);
    return request.stroke > 0 ? stroke(slot, request.stroke) : fill(library_.get(), slot->outline);
}

}  // namespace engine
