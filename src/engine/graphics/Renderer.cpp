/*
 * Uploads textures to an SDL renderer and draws a painter's batches with it, onto the surface or
 * into a temporary target. Both ways go through `submit`, which clears the target, uploads the
 * textures it meets on the way, and makes one geometry call for each batch it can draw. Without a
 * device, uploading does nothing and reading gives a clear image.
 */
#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL defines this name by the order of bytes in memory, so it fits Pixel on any processor.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Vertices are handed to SDL by a cast. This checks only the size; the order of position, colour
// and texture point must match as well.
static_assert(sizeof(Painter::Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode blendMode(bool blends) {
    // The result is the source plus what is below times (1 - source alpha). The source is not
    // multiplied by its alpha, as premultiplied colours already are.
    static const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blends ? kPremultiplied : SDL_BLENDMODE_NONE;
}

SDL_Rect wholePixels(const Rect& rect) {
    const int x = int(std::lround(rect.x));
    const int y = int(std::lround(rect.y));
    // The edges are rounded, not the size, so neighbours that share an edge neither overlap nor
    // leave a gap. From 0.4 to 1.6 gives x 0 and width 2, where rounding the width of 1.2 would
    // give 1.
    return {x, y, int(std::lround(rect.maxX())) - x, int(std::lround(rect.maxY())) - y};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device) : device_(device, [](SDL_Renderer*) {}) {}

bool Renderer::upload(Texture& texture) {
    if (!device_ || texture.pixels_.image.pixels.empty()) return false;
    // Takes the pixels out of the texture, so their memory is freed on return and a later call
    // finds nothing to do.
    const Image image = std::exchange(texture.pixels_.image, {});
    const SDL_Rect area = wholePixels(texture.inkedArea());
    SDL_Texture* uploaded =
        SDL_CreateTexture(device_.get(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
    if (!uploaded) {
        logLine("Cannot make a texture: %s", SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    // The pitch is that of the full image, so each step down skips the part of the row outside the
    // inked area.
    SDL_UpdateTexture(uploaded, nullptr, &image.at(area.x, area.y), image.width * int(sizeof(Pixel)));
    // SDL destroys a renderer's textures along with it. The weak pointer expires with this
    // Renderer, and a texture that outlives it is then not destroyed a second time.
    texture.uploaded_.reset(uploaded, [device = std::weak_ptr(device_)](SDL_Texture* gone) {
        if (!device.expired()) SDL_DestroyTexture(gone);
    });
    return true;
}

DrawStats Renderer::show(const Painter& painter) {
    return device_ ? submit(painter, {0, 0, 0, 255}) : DrawStats{};
}

Image Renderer::readSurface(int width, int height) {
    Image image(width, height);
    const SDL_Rect all{0, 0, width, height};
    if (device_) {
        SDL_RenderReadPixels(device_.get(), &all, kPixelFormat, image.pixels.data(),
                             width * int(sizeof(Pixel)));
    }
    return image;
}

Image Renderer::drawOffscreen(const Painter& painter, int width, int height) {
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        device_ ? SDL_CreateTexture(device_.get(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height)
                : nullptr,
        SDL_DestroyTexture);
    if (!target) return {width, height};

    SDL_Texture* const surface = SDL_GetRenderTarget(device_.get());
    SDL_SetRenderTarget(device_.get(), target.get());
    submit(painter, {});
    // Must come before the old target is put back, since SDL reads from the current one.
    Image image = readSurface(width, height);
    SDL_SetRenderTarget(device_.get(), surface);
    return image;
}

DrawStats Renderer::submit(const Painter& painter, Pixel background) {
    SDL_Renderer* const device = device_.get();
    SDL_SetRenderDrawColor(device, background.r, background.g, background.b, background.a);
    SDL_RenderClear(device);

    DrawStats stats;
    for (const Painter::Batch& batch : painter.batches()) {
        if (batch.texture) upload(*batch.texture);
        SDL_Texture* const texture = batch.texture ? batch.texture->uploaded_.get() : nullptr;
        // Without a texture the quads would be drawn as flat colour, so the batch is skipped and
        // not counted.
        if (batch.texture && !texture) continue;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blendMode(batch.blends));
        } else {
            SDL_SetRenderDrawBlendMode(device, blendMode(batch.blends));
        }

        const std::size_t indexCount = batch.quadCount * std::size(kQuadIndices);
        // The indices only grow and serve every batch, as each batch's vertices are passed from
        // its own first one. The second quad adds 4, 5, 6, 4, 6, 7.
        while (quadIndices_.size() < indexCount) {
            const int first = int(quadIndices_.size() / std::size(kQuadIndices) * Painter::kQuadVertices);
            for (const int corner : kQuadIndices) quadIndices_.push_back(first + corner);
        }
        const SDL_Rect clip = wholePixels(batch.clip);
        SDL_RenderSetClipRect(device, &clip);
        SDL_RenderGeometry(
            device, texture, reinterpret_cast<const SDL_Vertex*>(&painter.vertices()[batch.firstVertex]),
            int(batch.quadCount * Painter::kQuadVertices), quadIndices_.data(), int(indexCount));
        ++stats.drawCalls;
        stats.quads += int(batch.quadCount);
    }
    // Keeps the last batch's clip from cutting whatever is drawn next on this device.
    SDL_RenderSetClipRect(device, nullptr);
    return stats;
}

}  // namespace engine
