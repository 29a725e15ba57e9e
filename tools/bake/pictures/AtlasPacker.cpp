/*
 * Finds a place for each distinct picture by trying many layouts and keeping the one that covers
 * the least area. Frames become cells with their margins added; blank frames and repeats get no
 * cell. The best layout is then turned back into places without margins, which repeats share, and
 * the pictures are copied onto a sheet cut to the area in use. The result depends on nothing but
 * the frames and their order, which callers need when they pack the same frames twice.
 */
#include "bake/pictures/AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/Format.h"

namespace bake {
namespace {

using engine::Image;
using engine::PixelRect;
using Cells = std::vector<stbrp_rect>;  // A frame with its margins; the id is the frame's index.

// Widths of 8, 16 and so on up to 2048 are tried: 256 widths, each with 3 orders and 2 heuristics,
// or 1536 layouts in all.
constexpr int kWidthStep = 8;

// No one order packs every set best, so each is tried, largest first.
using Measure = int (*)(const stbrp_rect&);
constexpr Measure kMeasures[] = {
    [](const stbrp_rect& cell) { return cell.h; },
    [](const stbrp_rect& cell) { return cell.w; },
    [](const stbrp_rect& cell) { return cell.w * cell.h; },
};

constexpr int kHeuristics[] = {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight};

int coveredArea(const Cells& cells) {
    int right = 0, bottom = 0;
    for (const stbrp_rect& cell : cells) {
        right = std::max(right, cell.x + cell.w);
        bottom = std::max(bottom, cell.y + cell.h);
    }
    return right * bottom;
}

// Writes positions into the cells; they mean something only when it returns true. One node for
// each pixel of width lets the packer work with exact widths.
bool place(Cells& cells, int width, int heuristic) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kMaxAtlasSide, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    // One at a time, or the packer would sort them its own way.
    return std::ranges::all_of(cells, [&](stbrp_rect& cell) { return stbrp_pack_rects(&context, &cell, 1); });
}

std::optional<Cells> tightestLayout(Cells cells) {
    std::optional<Cells> best;
    for (const auto measure : kMeasures) {
        // Stable, so that cells of equal measure keep the order of the sort before and the layout
        // can be repeated.
        std::ranges::stable_sort(cells, std::greater{}, measure);
        for (int width = kWidthStep; width <= kMaxAtlasSide; width += kWidthStep) {
            for (const int heuristic : kHeuristics) {
                if (!place(cells, width, heuristic)) continue;
                // On a tie the earlier layout stays.
                if (!best || coveredArea(cells) < coveredArea(*best)) best = cells;
            }
        }
    }
    return best;
}

// Areas are added as doubles because a sum of large cells could overflow an int. The share counts
// margins and can be below 100%: a single frame 2047 wide needs 2049 and fits nowhere. The cells
// cannot be empty here, since an empty set fits at the first width.
engine::Failure overflow(const Cells& cells, const std::vector<TrimmedFrame>& frames) {
    const auto areaOf = [](const stbrp_rect& cell) { return static_cast<double>(cell.w) * cell.h; };
    const double total = std::transform_reduce(cells.begin(), cells.end(), 0.0, std::plus{}, areaOf);
    const TrimmedFrame& largest = frames[std::ranges::max(cells, {}, areaOf).id];
    return {
        engine::formatted("the frames do not fit in %d x %d; they cover %.0f%% of it, and the largest is %s, "
                          "%d x %d",
                          kMaxAtlasSide, kMaxAtlasSide, 100 * total / (kMaxAtlasSide * kMaxAtlasSide),
                          largest.frame.name, largest.pixels.width, largest.pixels.height)};
}

// The image must be one of the frames, so there is always a match, at the latest itself. The width
// is compared because a 2 x 3 and a 3 x 2 picture in one colour have equal pixels.
std::size_t firstTwinOf(const Image& image, const std::vector<TrimmedFrame>& frames) {
    const auto isTwin = [&](const TrimmedFrame& other) {
        return other.pixels.width == image.width && other.pixels.pixels == image.pixels;
    };
    return std::ranges::find_if(frames, isTwin) - frames.begin();
}

void paste(const Image& image, const PixelRect& place, Image& sheet) {
    for (int y = 0; y < place.height; ++y) {
        std::copy_n(&image.at(0, y), place.width, &sheet.at(place.x, place.y + y));
    }
}

}  // namespace

engine::Result<PackedAtlas> packAtlas(const std::vector<TrimmedFrame>& frames) {
    Cells cells;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Image& image = frames[i].pixels;
        if (image.pixels.empty() || firstTwinOf(image, frames) != i) continue;
        cells.push_back(
            {.id = int(i), .w = image.width + 2 * kFrameMargin, .h = image.height + 2 * kFrameMargin});
    }
    const auto layout = tightestLayout(cells);
    if (!layout) return overflow(cells, frames);

    std::vector<PixelRect> places(frames.size());
    for (const stbrp_rect& cell : *layout) {
        const Image& image = frames[cell.id].pixels;
        // A 10 x 20 frame has a 12 x 22 cell; with that cell at (12, 0), its pixels go to (13, 1).
        places[cell.id] = {cell.x + kFrameMargin, cell.y + kFrameMargin, image.width, image.height};
    }
    PackedAtlas atlas;
    for (const TrimmedFrame& trimmed : frames) {
        atlas.frames.push_back(trimmed.frame);
        // Goes through all the frames in their given order, so a repeat gets the place of its
        // first twin, and a blank frame an untouched one.
        atlas.frames.back().inAtlas = places[firstTwinOf(trimmed.pixels, frames)];
    }
    const PixelRect area = sheetArea(atlas.frames);
    atlas.sheet = Image(area.width, area.height);
    for (const stbrp_rect& cell : *layout) paste(frames[cell.id].pixels, places[cell.id], atlas.sheet);
    return atlas;
}

// Needs only the frame list, so the size of a sheet can be worked out again without its texture.
PixelRect sheetArea(const std::vector<engine::AtlasFrame>& frames) {
    PixelRect area{0, 0, 1, 1};  // A texture needs a pixel, even when there are no frames.
    for (const engine::AtlasFrame& frame : frames) {
        area.width = std::max(area.width, frame.inAtlas.x + frame.inAtlas.width + kFrameMargin);
        area.height = std::max(area.height, frame.inAtlas.y + frame.inAtlas.height + kFrameMargin);
    }
    return area;
}

}  // namespace bake
