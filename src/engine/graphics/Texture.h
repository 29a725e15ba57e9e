// Pixels to draw with. They pass from packed, as their file had them, to unpacked, to the graphics device.
// The size is known from the start, so a texture that is never drawn is never unpacked.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

struct SDL_Texture;

namespace engine {

class Texture {
public:
    explicit Texture(Image image);
    // The name is for the log, should the pixels turn out to be damaged; they are then clear.
    Texture(PackedImage packed, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::size_t liveCount();

    Size size() const { return size_; }

    bool isUnpacked() const { return unpacked_; }
    // Starts the work on another thread, or takes what that has finished. It never waits.
    void unpackInBackground();
    // Does the work here, or waits for the other thread.
    void unpackNow();

    // Once it is unpacked. Only the inked area, counted from the top left, is uploaded and drawn.
    const Rect& inkedArea() const { return pixels_.inkedArea; }
    bool isOpaque() const { return pixels_.opaque; }

private:
    friend class Renderer;

    struct Pixels {
        Image image;  // Until a renderer takes it over.
        Rect inkedArea;
        bool opaque = false;
    };

    static Pixels surveyed(Image image);
    void startUnpacking(std::launch where);

    Size size_;
    std::string name_;
    PackedImage packed_;
    std::future<Pixels> unpacking_;
    bool unpacked_ = false;
    Pixels pixels_;
    std::shared_ptr<SDL_Texture> uploaded_;
};

}  // namespace engine
