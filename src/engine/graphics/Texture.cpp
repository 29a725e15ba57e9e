/*
 * Holds a texture that is made from ready pixels or unpacked later, on another thread or on the
 * spot. Both later ways share one future, which unpackNow collects.
 */
#include "engine/graphics/Texture.h"

#include <atomic>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<std::size_t> texturesAlive = 0;  // The background loader makes them too.

}  // namespace

Texture::Texture(Image image)
    : size_{float(image.width), float(image.height)}, unpacked_(true), pixels_(surveyed(std::move(image))) {
    ++texturesAlive;
}

Texture::Texture(PackedImage packed, std::string name)
    : size_{float(packed.width), float(packed.height)}, name_(std::move(name)), packed_(std::move(packed)) {
    ++texturesAlive;
}

Texture::~Texture() {
    --texturesAlive;
}

std::size_t Texture::liveCount() {
    return texturesAlive;
}

void Texture::unpackInBackground() {
    if (unpacked_) return;
    if (!unpacking_.valid()) startUnpacking(std::launch::async);
    // Waits for no time at all: if the work is unfinished, a later call collects it.
    if (unpacking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) unpackNow();
}

void Texture::unpackNow() {
    if (unpacked_) return;
    if (!unpacking_.valid()) startUnpacking(std::launch::deferred);
    // Deferred work runs here, on the calling thread; work already begun in the background is
    // waited for.
    pixels_ = unpacking_.get();
    unpacked_ = true;
}

void Texture::startUnpacking(std::launch where) {
    // The task owns the packed image and a copy of the name, so it touches no member from another
    // thread.
    unpacking_ = std::async(where, [packed = std::exchange(packed_, {}), name = name_] {
        Result<Image> image = packed.unpack();
        if (image) return surveyed(std::move(*image));
        logLine("Cannot use %s: %s", name, image.failure().reason);
        // After a failure the texture still counts as unpacked, with no pixels, and is not tried
        // again.
        return Pixels{};
    });
}

Texture::Pixels Texture::surveyed(Image image) {
    // One clear pixel stays on each side, for the filter to fade into.
    const PixelRect ink = image.inkedArea();
    const Rect withRim{ink.x - 1.0f, ink.y - 1.0f, ink.width + 2.0f, ink.height + 2.0f};
    // Cuts off a rim that falls outside the image.
    const Rect inkedArea = withRim.overlap({0, 0, float(image.width), float(image.height)});
    const bool opaque = image.isOpaque();
    return {std::move(image), inkedArea, opaque};
}

}  // namespace engine
