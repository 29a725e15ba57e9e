// Pixels in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace engine {

// Premultiplied: no channel is greater than alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// `by` 255ths of a channel, to the nearest.
constexpr std::uint8_t scaledChannel(int channel, int by) {
    return std::uint8_t((channel * by + 127) / 255);
}

constexpr Pixel premultiplied(Colour c) {
    return {scaledChannel(c.r, c.a), scaledChannel(c.g, c.a), scaledChannel(c.b, c.a), c.a};
}

// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // Row by row, from the top.

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    bool isOpaque() const;
    // The smallest rectangle outside which everything is clear; empty for a clear image.
    PixelRect inkedArea() const;
    Image cropped(const PixelRect& area) const;
};

// An image as its file has it: of a known size, with nearly all of the work still to do.
struct PackedImage {
    int width = 0;
    int height = 0;
    std::function<Result<Image>()> unpack;  // Safe on any thread.
};

// Reads only the header; the rest of the file waits until it is unpacked.
Result<PackedImage> openPng(std::string path);
Result<Image> decodePng(std::string_view bytes);
Result<std::string> encodePng(const Image& image);

}  // namespace engine
