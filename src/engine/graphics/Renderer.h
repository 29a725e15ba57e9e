// Hands a painter's batches to the graphics device.
#pragma once

#include <vector>

#include "engine/graphics/Painter.h"

struct SDL_Renderer;

namespace engine {

struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
};

class Renderer {
public:
    // The device belongs to the host. With a null one, nothing is drawn and everything reads as clear.
    explicit Renderer(SDL_Renderer* device);

    // False when there was nothing to do.
    bool upload(Texture& texture);

    // Onto the surface, over black.
    DrawStats show(const Painter& painter);
    Image readSurface(int width, int height);
    // Onto a clear picture of its own.
    Image drawOffscreen(const Painter& painter, int width, int height);

private:
    DrawStats submit(const Painter& painter, Pixel background);

    std::shared_ptr<SDL_Renderer> device_;  // Owns nothing; tells a late texture that the device has gone.
    std::vector<int> quadIndices_;
};

}  // namespace engine
