#include "engine/graphics/Picture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::size_t> texturesAlive = 0;  // The background loader makes them too.

}  // namespace

Texture::Texture(Image image)
    : waiting_(std::move(image)),
      size_{float(waiting_.width), float(waiting_.height)},
      opaque_(waiting_.isOpaque()) {
    ++texturesAlive;
}

Texture::~Texture() {
    --texturesAlive;
}

std::size_t Texture::liveCount() {
    return texturesAlive;
}

}  // namespace engine
