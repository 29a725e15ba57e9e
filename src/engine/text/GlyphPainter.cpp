/*
 * Paints placed glyphs into one image. stampsOf gets a mask for each glyph and its pixel position,
 * Bounds finds the area they cover, press merges the masks into a sheet of coverage, and ink
 * colours that sheet into the image. Stamps point into the faces' mask caches, so no cache may be
 * trimmed between making the stamps and pressing them.
 */
#include "engine/text/GlyphPainter.h"

#include <array>
#include <climits>

namespace engine {
namespace {

// Glyphs stand on whole pixel rows, which keeps them sharp, and on quarter columns, which keeps them even.
constexpr int kShiftsPerPixel = 4;
// A clear rim, so that a scaled or turned text fades out at its edge.
constexpr int kMargin = 1;
constexpr float kLargestEmPixels = 1024;

// A mask where it lands, in pixels from the box's bottom left.
struct Stamp {
    const GlyphMask* mask;
    int left;
    int top;
};

// Starts inside out, so that the first stamp sets all four edges. The width and height mean
// nothing before that.
struct Bounds {
    int left = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MAX;
    int top = INT_MIN;

    int width() const { return right - left; }
    int height() const { return top - bottom; }

    void include(const std::vector<Stamp>& stamps) {
        for (const Stamp& stamp : stamps) {
            left = std::min(left, stamp.left - kMargin);
            right = std::max(right, stamp.left + stamp.mask->width + kMargin);
            bottom = std::min(bottom, stamp.top - stamp.mask->height - kMargin);
            top = std::max(top, stamp.top + kMargin);
        }
    }
};

int subpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * FontFace::kSubpixels));
}

std::vector<Stamp> stampsOf(const TextLayout::Glyphs& glyphs, float scale, float strokeWidth) {
    std::vector<Stamp> stamps;
    stamps.reserve(glyphs.placed.size());
    for (const auto& [face, id, pen] : glyphs.placed) {
        // At scale 2, a pen at 10.3 lands on 20.6, which rounds to 20.5: column 20 and a shift of
        // 32 subpixels. With just four possible shifts, repeated letters share cached masks.
        const float x = std::round(pen.x * scale * kShiftsPerPixel) / kShiftsPerPixel;
        // Floor keeps the shift from being negative left of the box: -0.25 becomes column -1 and a
        // shift of 48.
        const float column = std::floor(x);
        const GlyphMask& mask = face->mask({.glyph = id,
                                            .size = subpixels(glyphs.size * scale),
                                            .shift = subpixels(x - column),
                                            .stroke = subpixels(strokeWidth * scale)});
        if (mask.coverage.empty()) continue;
        stamps.push_back({&mask, int(column) + mask.left, int(std::lround(pen.y * scale)) + mask.top});
    }
    return stamps;
}

void press(const std::vector<Stamp>& stamps, const Bounds& bounds, std::vector<std::uint8_t>& sheet) {
    // A sheet that already has this size keeps its content, which lets the outlines be pressed
    // onto a copy of the letters.
    sheet.resize(std::size_t(bounds.width()) * bounds.height());
    for (const auto& [mask, left, top] : stamps) {
        const std::uint8_t* from = mask->coverage.data();
        for (int row = 0; row < mask->height; ++row, from += mask->width) {
            std::uint8_t* to =
                &sheet[std::size_t(bounds.top - top + row) * bounds.width() + left - bounds.left];
            // The larger value wins, so where 200 and 100 overlap the result is 200 and joined
            // letters show no darker seam.
            for (int x = 0; x < mask->width; ++x) to[x] = std::max(to[x], from[x]);
        }
    }
}

// The pixel for each degree of coverage.
std::array<Pixel, 256> shadesOf(Colour colour) {
    // Worked out once per colour, so that each pixel costs a lookup and not a multiplication per
    // channel.
    std::array<Pixel, 256> shades;
    for (int coverage = 0; coverage < 256; ++coverage) {
        shades[coverage] = premultiplied(colour.withAlpha(scaledChannel(colour.a, coverage)));
    }
    return shades;
}

Pixel over(Pixel front, Pixel back) {
    // Both pixels are premultiplied, so the front is added whole and the back only by what the
    // front lets through.
    const auto mix = [&](int f, int b) { return std::uint8_t(f + scaledChannel(b, 255 - front.a)); };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), mix(front.a, back.a)};
}

void ink(const std::vector<std::uint8_t>& sheet, Colour colour, Image& image) {
    const auto shades = shadesOf(colour);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        if (sheet[i] == 0) continue;
        const Pixel shade = shades[sheet[i]];
        Pixel& pixel = image.pixels[i];
        pixel = pixel.a == 0 || shade.a == 255 ? shade : over(shade, pixel);
    }
}

}  // namespace

PaintedText paintGlyphs(const TextLayout::Glyphs& glyphs, float pixelsPerPoint, Colour fill, Colour outline) {
    // Caps the em with its outline at 1024 pixels: 600 points at 2 pixels each would need 1200, so
    // the scale falls to about 1.71.
    const float scale = std::min(pixelsPerPoint, kLargestEmPixels / (glyphs.size + glyphs.outlineWidth));
    // Written as a negation so that a NaN is turned away too.
    if (!(glyphs.size * scale >= 1)) return {};

    for (const auto& glyph : glyphs.placed) glyph.face->trimMasks();
    const auto bodies = stampsOf(glyphs, scale, 0);
    const auto rims =
        glyphs.outlineWidth > 0 ? stampsOf(glyphs, scale, glyphs.outlineWidth) : std::vector<Stamp>();
    if (bodies.empty()) return {};

    Bounds bounds;
    bounds.include(bodies);
    bounds.include(rims);
    if (const int side = std::max(bounds.width(), bounds.height()); side > Image::kMaxSide) {
        // The margin and the rounding do not shrink with the scale, so 0.99 leaves some slack. If
        // the result is still too large, the next call shrinks it again.
        return paintGlyphs(glyphs, scale * 0.99f * Image::kMaxSide / side, fill, outline);
    }

    Image image(bounds.width(), bounds.height());
    std::vector<std::uint8_t> sheet;
    press(bodies, bounds, sheet);
    if (!rims.empty()) {
        // All the outlines go first, so that none bites into the letter before it.
        std::vector<std::uint8_t> outlined = sheet;
        press(rims, bounds, outlined);
        ink(outlined, outline, image);
    }
    ink(sheet, fill, image);
    return {std::move(image),
            {bounds.left / scale, bounds.bottom / scale, bounds.width() / scale, bounds.height() / scale}};
}

}  // namespace engine
