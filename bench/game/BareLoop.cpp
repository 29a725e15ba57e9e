/*
 * Takes one snapshot of the pictures in the running scene and replays it with plain SDL copies.
 * The constructor turns each picture node's box into surface pixels and pairs it with a texture;
 * drawFrame copies the pairs in the order they were found. Nodes are not looked at again, so later
 * changes to the scene do not show.
 */
#include "BareLoop.h"

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "hosts/drive/NodeFacts.h"

namespace bench {

using namespace engine;

BareLoop::BareLoop(hosts::Surface& surface) : surface_(surface) {
    for (const Node* node : seen(play::withPicture("?*"))) {
        const Rect box = Engine::current().canvasToSurface().bounds(node->boxOnCanvas());
        copies_.push_back({textureOf(*hosts::pictureOf(*node)), {box.x, box.y, box.width, box.height}});
    }
}

SDL_Texture* BareLoop::textureOf(const std::string& picture) {
    // A new name gets an empty entry, filled below. Nodes with the same picture then share one
    // texture, so it is captured once.
    auto& texture = textures_[picture];
    if (texture) return texture.get();

    const auto sprite = Sprite::create(textures().frameOrFile(picture));
    const Image image = Engine::current().capture(*sprite, sprite->boxOnCanvas());
    texture.reset(SDL_CreateTexture(surface_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    image.width, image.height),
                  SDL_DestroyTexture);
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture.get();
}

Milliseconds BareLoop::drawFrame() {
    const auto start = Clock::now();
    SDL_RenderClear(surface_.renderer());
    for (const Copy& copy : copies_)
        SDL_RenderCopyF(surface_.renderer(), copy.texture, nullptr, &copy.target);
    surface_.finish();
    return Clock::now() - start;
}

}  // namespace bench
