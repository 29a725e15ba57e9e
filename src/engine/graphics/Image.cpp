/*
 * Measures and crops images, and turns them into PNG and back. Pixels are premultiplied in memory
 * but straight in a PNG, so decoding multiplies the colours by alpha and encoding divides them out
 * again. Opening a PNG reads the header for the size and returns a closure; when called, it reads
 * the whole file and hands it to decodePng, which checks the header once more.
 */
#include "engine/graphics/Image.h"

#include <png.h>

#include <algorithm>

#include "engine/storage/Files.h"

namespace engine {
namespace {

bool isInked(Pixel pixel) {
    return pixel.a != 0;
}

Pixel straightened(Pixel p) {
    const auto scale = [&](std::uint8_t channel) {
        // Adding half of alpha rounds to the nearest: 50 at alpha 100 gives (12750 + 50) / 100 =
        // 128. The cap keeps a channel that is greater than alpha from wrapping round.
        return std::uint8_t(std::min(255, (channel * 255 + p.a / 2) / p.a));
    };
    // Alpha 0 must leave here, as it would be a division by zero; alpha 255 needs no change.
    return p.a == 255 || p.a == 0 ? p : Pixel{scale(p.r), scale(p.g), scale(p.b), p.a};
}

// Frees what libpng holds on every way out, the early failures included.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }

    Result<> check(bool headerWasRead) const {
        if (!headerWasRead) return Failure{message};
        // Checked before a caller makes room for the pixels, so a header cannot ask for a huge
        // allocation.
        if (width > Image::kMaxSide || height > Image::kMaxSide) return Failure{"the picture is too large"};
        return {};
    }
};

// libpng's simple writer either tries every filter, which is slow to read back, or none.
struct PngWriter {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;

    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    static void append(png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
    }

    // Opaque pictures are paintings, where a row is much like the one above. The rest are mostly flat.
    bool write(const std::vector<Pixel>& pixels, int width, int height, bool opaque) {
        // Without `png` there is no `info` either, so this one test covers both.
        if (!info) return false;
        // libpng reports an error by jumping back to this line. No object with a destructor may be
        // created below it, as the jump would skip the destructor.
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_write_fn(png, &bytes, append, nullptr);
        png_set_IHDR(png, info, width, height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, opaque ? PNG_FILTER_UP : PNG_FILTER_NONE);
        png_write_info(png, info);
        // The rows have four bytes for each pixel but an RGB file takes three; this makes libpng
        // drop the fourth. It comes after png_write_info, as libpng wants for changes to written
        // rows.
        if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
        for (int y = 0; y < height; ++y) png_write_row(png, &pixels[std::size_t(y) * width].r);
        png_write_end(png, nullptr);
        return true;
    }
};

}  // namespace

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Image::inkedArea() const {
    // `right` and `bottom` lie one past the ink. A single inked pixel at (2, 3) ends with left 2,
    // right 3, top 3 and bottom 4, which is 1 by 1. `bottom` stays 0 only if no row has ink.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = pixels.data() + std::size_t(y) * width;
        const int first = int(std::find_if(row, row + width, isInked) - row);
        if (first == width) continue;
        // The search from the right needs no bound, since this row is known to hold an inked
        // pixel.
        int end = width;
        while (!isInked(row[end - 1])) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// The area must lie inside the image; nothing here clamps it.
Image Image::cropped(const PixelRect& area) const {
    Image piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &piece.at(0, y));
    return piece;
}

Result<PackedImage> openPng(std::string path) {
    Png png;
    const Result<> header = png.check(png_image_begin_read_from_file(&png, path.c_str()));
    if (!header) return header.failure();
    return PackedImage{int(png.width), int(png.height), [path = std::move(path)] {
                           const Result<std::string> bytes = readFile(path);
                           return bytes ? decodePng(*bytes) : bytes.failure();
                       }};
}

Result<Image> decodePng(std::string_view bytes) {
    Png png;
    const Result<> header = png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    if (!header) return header.failure();
    // Has libpng convert palettes, greys and deeper channels to the four bytes of a Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return Failure{png.message};
    for (Pixel& p : image.pixels) {
        if (p.a != 255) p = premultiplied({p.r, p.g, p.b, p.a});
    }
    return image;
}

Result<std::string> encodePng(const Image& image) {
    std::vector<Pixel> straight(image.pixels.size());
    std::ranges::transform(image.pixels, straight.begin(), straightened);
    PngWriter writer;
    if (!writer.write(straight, image.width, image.height, image.isOpaque()))
        return Failure{"cannot encode a PNG"};
    return std::move(writer.bytes);
}

}  // namespace engine
