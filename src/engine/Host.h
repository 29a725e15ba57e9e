// The door between the engine and whatever runs it: a window, a Java activity or the test driver.
// The host answers these questions, and calls Engine for frames, input, pausing and resuming.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/java/JavaCall.h"

struct SDL_Renderer;

namespace engine {

struct Folders {
    std::string assets;
    std::string saves;
};

struct SurfaceFormat {
    int colourBits = 8;  // Each of red, green, blue and alpha.
    int depthBits = 0;
    int stencilBits = 0;
};

struct DeviceLocale {
    std::string language;  // Two letters, lower case: "zh".
    std::string region;    // Two letters, upper case: "TW".
    std::string name;      // As the system spells it: "zh-Hant-TW".
};

// A page that the host shows over the surface for as long as this object lives.
class WebPage {
public:
    // The host calls these on the engine's thread.
    struct Listener {
        std::function<bool(const std::string& url)> mayLoad;
        std::function<void(const std::string& url)> loaded;
        std::function<void(const std::string& url)> failed;
    };

    virtual ~WebPage() = default;
    virtual void load(const std::string& url, bool scaleToFit) = 0;
    // In pixels from the surface's top left; an empty rectangle hides the page.
    virtual void place(const Rect& pixels) = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Folders folders() const = 0;
    virtual DeviceLocale locale() const = 0;
    // Seconds since 1970.
    virtual double wallClock() const = 0;
    // Seconds from any fixed moment, on a clock that nobody sets and that goes on while the machine sleeps.
    virtual double uptime() const = 0;

    // Called once, at launch. A host that already has its surface need do nothing.
    virtual void openSurface(std::string_view /*title*/, const SurfaceFormat&) {}
    // In pixels. It may change from one frame to the next.
    virtual Size surfaceSize() const = 0;
    // Asked for once, when something is first drawn. The host owns it, and presents what was drawn.
    virtual SDL_Renderer* openRenderer() = 0;

    // Without speakers, sounds play silently for their real length, by frame time.
    virtual bool hasSpeakers() const { return false; }
    virtual void setAccelerometerEnabled(bool) {}

    virtual void showMessageBox(const std::string& title, const std::string& message) = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Null on a host without a web view.
    virtual std::unique_ptr<WebPage> openWebPage(const WebPage::Listener&) { return nullptr; }
    virtual JavaAnswer callJava(const JavaMethod& method, const Value::List& arguments) = 0;

    // For a host that keeps a record of what happens.
    virtual void soundStarted(const std::string& /*file*/, bool /*loop*/, float /*volume*/) {}
    virtual void assetMissing(const std::string& /*name*/) {}
};

}  // namespace engine
