// The two files of an atlas: its enciphered pixels (.pvr.ccz) and its frame list (.plist).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/graphics/Image.h"

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

// The same image and key always give the same bytes.
std::string sealAtlas(const Image& image, const TextureKey& key);
// A wrong key or a damaged byte is a failure, never garbage.
Result<PackedImage> openAtlas(std::string_view bytes, const TextureKey& key);

struct AtlasFrame {
    std::string name;
    PixelRect inAtlas;  // Where the trimmed pixels lie.
    int trimLeft = 0;   // What was trimmed off the picture's left and top.
    int trimTop = 0;
    int fullWidth = 0;  // The untrimmed size.
    int fullHeight = 0;

    friend bool operator==(const AtlasFrame&, const AtlasFrame&) = default;
};

struct FrameList {
    std::string textureFile;
    std::vector<AtlasFrame> frames;
};

std::string writeFrameList(const FrameList& list);
Result<FrameList> readFrameList(std::string_view bytes);

}  // namespace engine
