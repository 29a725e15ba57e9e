/*
 * Parses an SVG document with librsvg and draws it through Cairo into the memory of an Image. The
 * size comes from the document and is checked before any pixels are allocated. Cairo's pixel words
 * are then reordered in place. Each call has its own handle, surface and context, and library
 * errors come back as a Failure.
 */
#include "bake/pictures/SvgRenderer.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <memory>

namespace bake {
namespace {

using engine::Failure;
using engine::Image;

// The second parameter is for functions that free through another pointer type, as g_object_unref
// does with void*.
template <class T, class Parameter = T>
using Owned = std::unique_ptr<T, void (*)(Parameter*)>;

// Takes ownership of the error. The message is copied into the Failure before the error is freed.
Failure consume(GError* error) {
    const Owned<GError> owned(error, g_error_free);
    return {g_strchomp(error->message)};
}

// Cairo keeps a pixel as one premultiplied word, with alpha on top and blue at the bottom.
engine::Pixel fromCairo(engine::Pixel stored) {
    // The word 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80. The colours stay
    // premultiplied.
    const auto word = std::bit_cast<std::uint32_t>(stored);
    return {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word), std::uint8_t(word >> 24)};
}

engine::Result<Image> draw(RsvgHandle& svg, double width, double height) {
    // Rounded up so that no edge is lost: 10.2 gives 11 pixels. The viewport below keeps 10.2, so
    // the drawing is not stretched.
    Image image(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height,
                                            image.width * static_cast<int>(sizeof(engine::Pixel))),
        cairo_surface_destroy);
    const Owned<cairo_t> context(cairo_create(surface.get()), cairo_destroy);

    const RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&svg, context.get(), &viewport, &error)) return consume(error);
    // The surface borrows the image's pixels. Cairo must be done with them before they are changed
    // here and moved out to the caller.
    cairo_surface_finish(surface.get());
    for (engine::Pixel& pixel : image.pixels) pixel = fromCairo(pixel);
    return image;
}

}  // namespace

engine::Result<Image> renderSvg(std::string_view document) {
    GError* error = nullptr;
    const Owned<RsvgHandle, void> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) return consume(error);

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || width < 1 || height < 1) {
        return Failure{"the picture needs a width and a height"};
    }
    if (width > Image::kMaxSide || height > Image::kMaxSide) {
        return Failure{"a side is longer than " + std::to_string(Image::kMaxSide)};
    }
    return draw(*svg, width, height);
}

std::string_view svgRendererVersion() {
    return LIBRSVG_VERSION;
}

}  // namespace bake
