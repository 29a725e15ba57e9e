/*
 * Turns a text into placed glyphs in points, and hands these on to be painted at a given
 * resolution. For each paragraph a face is chosen for every character, runs of one face are
 * shaped, and the advances decide the lines. Sizes are measured before glyphs are placed, because
 * alignment needs the spare room. Painting uses only what the layout holds, so a change of
 * language affects later layouts and not those already made.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/FontShelf.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

using Face = FontShelf::Face;

// Glyphs and lines both refer to characters by their index in the paragraph, which is also the
// index into the faces.
struct Paragraph {
    std::vector<Face> faces;  // One for each character.
    std::vector<ShapedGlyph> glyphs;
    std::vector<LineSpan> lines;
};

hb_unicode_general_category_t categoryOf(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

// Joiners, variation selectors and the like steer their neighbours and need no glyph.
bool isInvisible(char32_t c) {
    // Variation selectors are classed as marks, not as format characters, so their two ranges are
    // tested by number.
    return categoryOf(c) == HB_UNICODE_GENERAL_CATEGORY_FORMAT || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

bool isMark(char32_t c) {
    return categoryOf(c) == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

// The part of the spare width that goes to the left of a line; its vertical twin gives the part
// that goes above the text.
float share(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
}

float share(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
}

void measure(const std::vector<Paragraph>& paragraphs, const TextStyle& style, TextLayout& layout) {
    for (const Paragraph& paragraph : paragraphs) {
        for (const LineSpan& line : paragraph.lines) {
            layout.textSize.width = std::max(layout.textSize.width, line.width);
            ++layout.lineCount;
        }
    }
    layout.textSize.height = layout.lineCount * style.size * TextStyle::kLineHeight;
    layout.size = {style.box.width > 0 ? style.box.width : layout.textSize.width,
                   style.box.height > 0 ? style.box.height : layout.textSize.height};
}

// Works downwards from the top, with y growing upwards. At size 20 a line is 26 high; centred in a
// box of 100 it leaves 74 spare, so the top is at 63, the line's centre at 50 and the baseline 20
// * middle below that. If the text is taller than the box, the spare height is negative and the
// excess is shared out by the same rule.
TextLayout::Glyphs place(const std::vector<Paragraph>& paragraphs, const TextStyle& style,
                         const TextLayout& layout, float middle) {
    TextLayout::Glyphs glyphs{.size = style.size, .outlineWidth = std::max(0.0f, style.outlineWidth)};
    const float lineHeight = style.size * TextStyle::kLineHeight;
    const float spareHeight = layout.size.height - layout.textSize.height;
    const float top = layout.size.height - spareHeight * share(style.verticalAlign);
    float baseline = top - lineHeight / 2 - middle * style.size;
    for (const Paragraph& paragraph : paragraphs) {
        auto glyph = paragraph.glyphs.begin();
        for (const LineSpan& line : paragraph.lines) {
            Vec2 pen{(layout.size.width - line.width) * share(style.align), baseline};
            // The iterator carries on from line to line, which relies on the glyphs being in the
            // order of their characters.
            for (; glyph != paragraph.glyphs.end() && glyph->character < line.end; ++glyph) {
                // The offset shifts this glyph alone; only the advance moves the pen.
                glyphs.placed.push_back(
                    {paragraph.faces[glyph->character], glyph->id, pen + glyph->offset * style.size});
                pen.x += glyph->advance * style.size;
            }
            baseline -= lineHeight;
        }
    }
    return glyphs;
}

}  // namespace

struct Typesetter::Impl {
    explicit Impl(Files& files) : shelf(files) {}

    // The preferred face must not be null. The result has no null either: a character that no font
    // has is counted as missing and gets the preferred face, so that it can still be shaped.
    std::vector<Face> chooseFaces(std::u32string_view text, const Face& preferred, int& missing) {
        std::vector<Face> faces;
        faces.reserve(text.size());
        for (const char32_t c : text) {
            const Face& previous = faces.empty() ? preferred : faces.back();
            Face face = preferred;
            // Keeping these in the face of the character before them keeps both in one run, where
            // they can combine.
            if (isInvisible(c) || (isMark(c) && previous->has(c))) {
                face = previous;
            } else if (!preferred->has(c)) {
                face = shelf.fallbackFor(c, preferred->isBold());
            }
            if (!face) ++missing;
            faces.push_back(face ? face : preferred);
        }
        return faces;
    }

    Paragraph compose(std::u32string_view text, const TextStyle& style, const Face& preferred, int& missing) {
        Paragraph paragraph{.faces = chooseFaces(text, preferred, missing)};
        // Each pass shapes the longest run of one face. If only the last character of "ab国" needs
        // a fallback, the runs are 0 to 2 and 2 to 3.
        for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
            while (end < text.size() && paragraph.faces[end] == paragraph.faces[begin]) ++end;
            paragraph.faces[begin]->shape(text, begin, end, language, paragraph.glyphs);
        }

        std::vector<std::optional<float>> advances(text.size());
        for (const ShapedGlyph& glyph : paragraph.glyphs) {
            // Several glyphs of one character add up. A character without a glyph of its own stays
            // empty, which forbids a line break before it.
            advances[glyph.character] = advances[glyph.character].value_or(0) + glyph.advance * style.size;
        }
        paragraph.lines = breakLines(text, advances, style.box.width, language);
        return paragraph;
    }

    FontShelf shelf;
    std::string language = "ja";
};

Typesetter::Typesetter(Files& files) : impl_(std::make_unique<Impl>(files)) {}

// Defined here because the header only declares Impl, and unique_ptr needs the whole type to
// delete it.
Typesetter::~Typesetter() = default;

void Typesetter::setLanguage(std::string_view language) {
    // The line breaker and the shelf each keep the language, so both have to be told.
    impl_->language = language;
    impl_->shelf.setLanguage(language);
}

TextLayout Typesetter::layOut(std::string_view text, const TextStyle& style) {
    // The negated test turns away a NaN size as well. Such a layout has no lines and no glyphs,
    // its open sides stay 0, and painting it gives an empty result.
    const Face face = text.empty() || !(style.size > 0) ? nullptr : impl_->shelf.faceFor(style);
    if (!face) return {.size = style.box};

    TextLayout layout;
    std::vector<Paragraph> paragraphs;
    for (const std::u32string& characters : paragraphsOf(text)) {
        paragraphs.push_back(impl_->compose(characters, style, face, layout.missingGlyphs));
    }
    measure(paragraphs, style, layout);
    layout.glyphs = std::make_shared<TextLayout::Glyphs>(place(paragraphs, style, layout, face->middle()));
    return layout;
}

PaintedText Typesetter::paint(const TextLayout& layout, float pixelsPerPoint, Colour fill, Colour outline) {
    return layout.glyphs ? paintGlyphs(*layout.glyphs, pixelsPerPoint, fill, outline) : PaintedText{};
}

}  // namespace engine
