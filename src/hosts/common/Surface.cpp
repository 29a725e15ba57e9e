/*
 * Opens an SDL window with an accelerated renderer, on a display or offscreen. Both ways go
 * through `connect`, which starts SDL's video with the given drivers, and then `create`, which
 * makes the hidden window and its renderer and draws a few quads in advance. A step that fails
 * returns SDL's message, and the destructor undoes just the steps that had succeeded.
 */
#include "hosts/common/Surface.h"

#include <SDL.h>

#include "engine/graphics/Renderer.h"

namespace hosts {
namespace {

using engine::Failure;

constexpr engine::Size kLargestWindow{750, 1336};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && value[0] != '\0';
}

// Left to itself, SDL answers a missing display with a window that nobody can see.
std::string displayDrivers() {
    // A driver named in the environment wins. Otherwise SDL tries a list in order, so with both
    // displays set X11 comes first and Wayland is the fallback; an empty result makes `openWindow`
    // give up.
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    return isSet("WAYLAND_DISPLAY") ? "wayland" : "";
}

engine::Size sizeForDisplay() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kLargestWindow;
    // On a usable area of 1920x1080 the height decides: 0.9 * 1080 / 1336 is about 0.73, which
    // gives a window of 546x972. The 1 keeps a large display from enlarging it.
    const float scale = std::min({1.0f, kShareOfDisplay * room.w / kLargestWindow.width,
                                  kShareOfDisplay * room.h / kLargestWindow.height});
    return {std::round(kLargestWindow.width * scale), std::round(kLargestWindow.height * scale)};
}

Failure sdlFailure(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

engine::Picture blackPicture(int width, int height) {
    engine::Image image(width, height);
    std::ranges::fill(image.pixels, engine::Pixel{0, 0, 0, 255});
    return engine::Picture::whole(engine::make<engine::Texture>(std::move(image)));
}

// A graphics driver compiles a shader when it first meets a kind of quad, and would stall that frame.
void drawEveryKindOfQuad(SDL_Renderer* device) {
    constexpr engine::Rect kCorner{0, 0, 3, 3};
    constexpr engine::Pen kSolid{.colour = engine::kBlack};
    constexpr engine::Pen kBlended{.colour = engine::kBlack.withAlpha(128)};
    // A texture whose side is a power of two, as a label's may happen to be, is another kind.
    const std::array pictures{blackPicture(3, 3), blackPicture(4, 3), blackPicture(3, 4), blackPicture(4, 4)};

    engine::Painter painter;
    painter.begin({0, 0, 8, 8}, {0, 0, 8, 8});
    painter.fill(kCorner, kSolid);
    painter.fill(kCorner, kBlended);
    painter.draw(pictures.front(), kCorner, kSolid);
    for (const engine::Picture& picture : pictures) painter.draw(picture, kCorner, kBlended);
    engine::Renderer(device).show(painter);
    // Batching is on, so the quads may still be queued; flushing hands them to the driver now.
    SDL_RenderFlush(device);
}

}  // namespace

Surface::Opened Surface::openWindow(engine::Size size) {
    const std::string drivers = displayDrivers();
    if (drivers.empty()) return Failure{"there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};

    // Hints have to be set before SDL reads them, at the start of video or when the window is
    // made. These let the click that focuses the window count as a click, leave the screensaver
    // on, and do not ask the window manager to bypass the compositor.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto surface = std::make_unique<Surface>();
    if (auto connected = surface->connect(drivers); !connected) return connected.failure();
    const auto created =
        surface->create(size == engine::Size{} ? sizeForDisplay() : size,
                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
    if (!created) return created.failure();
    return surface;
}

// Asks for no vertical sync, so presenting does not wait for a display.
Surface::Opened Surface::openOffscreen(engine::Size size) {
    auto surface = std::make_unique<Surface>();
    if (auto connected = surface->connect("offscreen"); !connected) return connected.failure();
    if (auto created = surface->create(size, 0, 0); !created) return created.failure();
    return surface;
}

Surface::~Surface() {
    // The renderer depends on the window and both on the video subsystem, so they go in reverse
    // order.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (connected_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Result<> Surface::connect(const std::string& videoDrivers) {
    // At normal priority an SDL_VIDEODRIVER in the environment would win, even over "offscreen".
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers.c_str(), SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    connected_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!connected_) return sdlFailure("cannot open the display");
    return {};
}

engine::Result<> Surface::create(engine::Size size, unsigned windowFlags, unsigned rendererFlags) {
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                               int(size.height), windowFlags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return sdlFailure("cannot open a window");
    // SDL's own software renderer cannot blend premultiplied pictures; Mesa's counts as accelerated.
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   rendererFlags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return sdlFailure("cannot draw with OpenGL");
    drawEveryKindOfQuad(renderer_);
    return {};
}

engine::Size Surface::pixelSize() const {
    int width = 0;
    int height = 0;
    // On a high-DPI display this can be larger than the window's own size.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Surface::finish() const {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes the CPU wait for the drawing before it; the value itself is not
    // used.
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Surface::present() const {
    SDL_RenderPresent(renderer_);
}

}  // namespace hosts
