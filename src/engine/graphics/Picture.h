// Textures, and the pictures that are cut from them.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/graphics/Image.h"

struct SDL_Texture;

namespace engine {

// Pixels to draw with. They wait in memory until a renderer takes them over.
class Texture {
public:
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::size_t liveCount();

    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }

private:
    friend class Renderer;

    Image waiting_;
    Size size_;
    bool opaque_;
    std::shared_ptr<SDL_Texture> uploaded_;
};

// An atlas frame or a loose picture. Clear margins are not stored, but still count for layout and taps.
// Cheap to copy.
struct Picture {
    Handle<Texture> texture;  // Null for a picture that is missing.
    Rect inTexture;           // The stored pixels, counted from the texture's top left.
    Vec2 margin;              // What was trimmed off the left and the top.
    Size size;                // Untrimmed.
    std::string_view name;    // Held by the texture cache.

    static Picture whole(Handle<Texture> texture) {
        const Size size = texture->size();
        return {std::move(texture), Rect::of(size), {}, size};
    }

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
