#include "engine/graphics/Image.h"

#include <png.h>

#include <algorithm>

namespace engine {
namespace {

bool isInked(Pixel pixel) {
    return pixel.a != 0;
}

Pixel premultiplied(Pixel p) {
    const auto scale = [&](std::uint8_t channel) { return std::uint8_t((channel * p.a + 127) / 255); };
    return p.a == 255 ? p : Pixel{scale(p.r), scale(p.g), scale(p.b), p.a};
}

Pixel straightened(Pixel p) {
    const auto scale = [&](std::uint8_t channel) {
        return std::uint8_t(std::min(255, (channel * 255 + p.a / 2) / p.a));
    };
    return p.a == 255 || p.a == 0 ? p : Pixel{scale(p.r), scale(p.g), scale(p.b), p.a};
}

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }
};

}  // namespace

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Image::inkedArea() const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = pixels.data() + std::size_t(y) * width;
        const int first = int(std::find_if(row, row + width, isInked) - row);
        if (first == width) continue;
        int end = width;
        while (!isInked(row[end - 1])) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Image Image::cropped(const PixelRect& area) const {
    Image piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &piece.at(0, y));
    return piece;
}

Result<Image> decodePng(std::string_view bytes) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Failure{png.message};
    if (png.width > Image::kMaxSide || png.height > Image::kMaxSide) return Failure{"the picture is too large"};
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return Failure{png.message};
    for (Pixel& pixel : image.pixels) pixel = premultiplied(pixel);
    return image;
}

Result<std::string> encodePng(const Image& image) {
    std::vector<Pixel> straight(image.pixels.size());
    std::ranges::transform(image.pixels, straight.begin(), straightened);

    Png png;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows: a larger file, but much quicker to write and to read.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        return Failure{png.message};
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
