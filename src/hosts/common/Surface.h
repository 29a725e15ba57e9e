// Somewhere to draw: a window on the desktop, or the same thing on no display at all.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

struct SDL_Renderer;
struct SDL_Window;

namespace hosts {

class Surface {
public:
    using Opened = engine::Result<std::unique_ptr<Surface>>;

    // Hidden until its host shows it. An empty size asks for a portrait window that fits the display.
    static Opened openWindow(engine::Size size);
    static Opened openOffscreen(engine::Size size);

    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    engine::Size pixelSize() const;

    // Returns when everything asked for has been drawn.
    void finish() const;
    void present() const;

private:
    engine::Result<> connect(const std::string& videoDrivers);
    engine::Result<> create(engine::Size size, unsigned windowFlags, unsigned rendererFlags);

    bool connected_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace hosts
