/*
 * Plans the jobs for pictures, and checks the finished atlases against a memory budget. A loose
 * SVG becomes one job. The SVGs of an atlas become frame pieces, which two further jobs, for the
 * texture and for the frame list, decode and pack. Sources are read and digested while planning,
 * but rendering waits until a job runs. By then the planner is gone, so the jobs hold copies of
 * all they use.
 */
#include "bake/pictures/PictureJobs.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "bake/Digest.h"
#include "bake/Disk.h"
#include "bake/pictures/AtlasPacker.h"
#include "bake/pictures/SvgRenderer.h"
#include "bake/pictures/SvgSources.h"
#include "engine/core/Format.h"
#include "engine/storage/Files.h"

namespace bake {
namespace {

using engine::Image;

// Raise these when the same sources should give other bytes.
constexpr int kPictureRecipe = 2;
// Covers the packing, the sealing and the frame list. The keys of the frames go into those of the
// atlases, so raising kPictureRecipe renews the atlases as well.
constexpr int kAtlasRecipe = 1;

// A full sheet of 2048 x 2048 at four bytes a pixel takes 16 MB, so six of them use up the budget.
constexpr int kAtlasBudgetMegabytes = 96;
constexpr double kMegabyte = 1024 * 1024;

// A rendered frame waits in the cache as this, followed by a PNG of its inked area if it has one.
struct FrameHeader {
    // Copied to and from the cache as raw memory. A change to these fields needs a higher
    // kPictureRecipe, or frames cached earlier would be misread.
    int trimLeft, trimTop, fullWidth, fullHeight;
};

Result<Bytes> encodeFrame(const Image& image) {
    const engine::PixelRect ink = image.inkedArea();
    const FrameHeader header{ink.x, ink.y, image.width, image.height};
    const Bytes bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // The header alone stands for a blank frame; decodeFrame tells it by its size.
    if (ink.width == 0) return bytes;
    const auto png = engine::encodePng(image.cropped(ink));
    return png ? bytes + *png : png;
}

// Expects at least a whole header. It is copied out because the bytes need not be aligned for an
// int. The place in the atlas is left empty for packAtlas to fill in.
Result<TrimmedFrame> decodeFrame(const std::string& name, std::string_view bytes) {
    FrameHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    auto pixels = bytes.size() == sizeof header ? Image() : engine::decodePng(bytes.substr(sizeof header));
    if (!pixels) return pixels.failure();
    return TrimmedFrame{{name, {}, header.trimLeft, header.trimTop, header.fullWidth, header.fullHeight},
                        std::move(*pixels)};
}

// The two lists run side by side: addAtlas adds a name and a piece together, and the bytes arrive
// in the order of the pieces.
Result<PackedAtlas> pack(const std::vector<std::string>& names, const std::vector<Bytes>& rendered) {
    std::vector<TrimmedFrame> frames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto frame = decodeFrame(names[i], rendered[i]);
        if (!frame) return frame.failure();
        frames.push_back(std::move(*frame));
    }
    return packAtlas(frames);
}

// The name goes into the key, because the same SVG gives different bytes as a loose picture and as
// a frame.
struct Encoding {
    const char* name;
    Result<Bytes> (*encode)(const Image&);
};
constexpr Encoding kLoose{"loose picture", engine::encodePng};
constexpr Encoding kFrame{"frame", encodeFrame};

// Meant for one call of plan: the names of frames are remembered across the atlases, so a second
// call would find every frame taken.
class PicturePlanner {
public:
    PicturePlanner(const Path& art, const engine::TextureKey& key, Jobs& jobs)
        : art_(art), key_(key), jobs_(jobs), sources_(art / "common/palette.css") {}

    void plan() {
        for (const Path& file : filesUnder(art_ / "loose", ".svg")) {
            // Folders below loose are kept in the name: loose/ui/star.svg gives ui/star.png.
            const Path output = file.lexically_relative(art_ / "loose").replace_extension(".png");
            jobs_.push_back(renderJob(output, file, kLoose));
        }
        for (std::string_view name : kAtlasNames) addAtlas(std::string(name));
        refuseStrayFrames();
    }

private:
    Job renderJob(const std::string& output, const Path& file, const Encoding& encoding) {
        const auto picture = sources_.picture(file);
        if (!picture) return failedJob(output, file, picture.failure());
        // The key holds the contents and not the file's name, so two equal pictures with the same
        // encoding are rendered once.
        return {.output = output,
                .source = file,
                .key = digestOf(encoding.name, kPictureRecipe, svgRendererVersion(), picture->digest()),
                .make = [picture = *picture, encoding]() -> Result<Bytes> {
                    if (const auto whole = picture.checkReferences(); !whole) return whole.failure();
                    const auto image = renderSvg(picture.flattened());
                    return image ? encoding.encode(*image) : image.failure();
                }};
    }

    // The game finds a frame by its name alone, whichever atlas it is in.
    Job frameJob(const std::string& name, const Path& file) {
        // emplace leaves an earlier entry alone, so on a clash the first file keeps the name. The
        // failed job still becomes a piece, which holds back both files of the later atlas.
        const auto [first, isNew] = frameFiles_.emplace(name, file);
        if (isNew) return renderJob("", file, kFrame);
        return failedJob("", file, {"the frame " + name + " is already made from " + first->second.string()});
    }

    void addAtlas(const std::string& atlas) {
        const Path folder = art_ / "atlas" / atlas;
        std::vector<std::string> names;
        Jobs frames;
        Digest contents;
        for (const Path& file : filesUnder(folder, ".svg")) {
            names.push_back(file.stem().string() + ".png");
            frames.push_back(frameJob(names.back(), file));
            // The name counts as well as the pixels: renaming a frame changes the frame list even
            // when its picture stays the same.
            contents.add(names.back()).add(frames.back().key);
        }

        const auto addFile = [&](const std::string& output, const std::string& secret, auto write) {
            // Each of the two files packs the frames for itself. Their places agree only because
            // packAtlas gives the same layout for the same frames.
            jobs_.push_back({.output = output,
                             .source = folder,
                             .key = digestOf(output, kAtlasRecipe, contents.text(), secret),
                             .pieces = frames,
                             .assemble = [names, write](const std::vector<Bytes>& rendered) -> Result<Bytes> {
                                 const auto packed = pack(names, rendered);
                                 if (!packed) return packed.failure();
                                 return write(*packed);
                             }});
        };
        const std::string texture = atlas + ".pvr.ccz";
        // The texture's key takes in a digest of the TextureKey, so a new one has the sheet sealed
        // again.
        addFile(texture, digestOf(key_[0], key_[1], key_[2], key_[3]),
                [key = key_](const PackedAtlas& packed) { return engine::sealAtlas(packed.sheet, key); });
        addFile(atlas + ".plist", "", [texture](const PackedAtlas& packed) {
            return engine::writeFrameList({texture, packed.frames});
        });
    }

    void refuseStrayFrames() {
        for (const Path& file : filesUnder(art_ / "atlas", ".svg")) {
            // The first part of the path below atlas: tex_new/a.svg gives tex_new. For a file
            // lying directly in atlas it is the file's own name, which is refused too.
            const std::string folder = *file.lexically_relative(art_ / "atlas").begin();
            if (std::ranges::find(kAtlasNames, folder) != kAtlasNames.end()) continue;
            jobs_.push_back(failedJob("", file, {"the game has no atlas called " + folder}));
        }
    }

    Path art_;
    engine::TextureKey key_;
    Jobs& jobs_;
    SvgSources sources_;
    // From a frame's name to the first file that claimed it, over all the atlases.
    std::map<std::string, Path> frameFiles_;
};

// Nothing for an atlas that could not be baked: that has been reported already.
double decodedMegabytes(const Path& frameListFile) {
    const auto bytes = engine::readFile(frameListFile);
    const auto list = bytes ? engine::readFrameList(*bytes) : bytes.failure();
    if (!list) return 0;
    const engine::PixelRect sheet = sheetArea(list->frames);
    return sheet.width * sheet.height * sizeof(engine::Pixel) / kMegabyte;
}

}  // namespace

void addPictureJobs(const Path& art, const engine::TextureKey& key, Jobs& jobs) {
    PicturePlanner(art, key, jobs).plan();
}

// Reads the frame lists in the assets folder, so it belongs after the bake. An atlas that failed
// this time counts with its earlier list, if there is one.
Result<> checkAtlasBudget(const Path& assets) {
    double total = 0;
    std::string shares;
    for (std::string_view name : kAtlasNames) {
        const double megabytes = decodedMegabytes((assets / name).concat(".plist"));
        total += megabytes;
        shares += engine::formatted("\n  %4.1f MB  %s", megabytes, name);
    }
    if (total <= kAtlasBudgetMegabytes) return {};
    return Failure{engine::formatted("the atlases take %.1f MB decoded, over the budget of %d MB:%s", total,
                                     kAtlasBudgetMegabytes, shares)};
}

}  // namespace bake
