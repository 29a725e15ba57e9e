// An atlas frame or a loose picture: a piece of a texture. Cheap to copy.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/graphics/Texture.h"

namespace engine {

// A frame's clear margins are not stored, but still count for layout and taps.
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
