// Lays trimmed pictures out on the smallest sheet that it can find.
#pragma once

#include <vector>

#include "engine/graphics/AtlasFile.h"

namespace bake {

constexpr int kMaxAtlasSide = 2048;
// Clear pixels on every side of every frame, so that filtering never reaches a neighbour.
constexpr int kFrameMargin = 1;

struct TrimmedFrame {
    engine::AtlasFrame frame;  // All but its place in the atlas.
    engine::Image pixels;
};

struct PackedAtlas {
    engine::Image sheet;
    std::vector<engine::AtlasFrame> frames;
};

// Frames with the same pixels share a place.
engine::Result<PackedAtlas> packAtlas(const std::vector<TrimmedFrame>& frames);

// From the sheet's top left corner to the end of the last margins.
engine::PixelRect sheetArea(const std::vector<engine::AtlasFrame>& frames);

}  // namespace bake
