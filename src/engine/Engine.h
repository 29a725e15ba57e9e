// The engine itself. A host makes one, launches an App on it, and feeds it frames and input; everything else
// reaches it through the short functions at the end of this file. All of it runs on the host's one thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Host.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/SceneStack.h"

namespace engine {

class AudioPlayer;
class Files;
class KeyValueStore;
class ParticleLibrary;
class TextureCache;
class Typesetter;

// What runs on the engine. Make it before or after the engine, but destroy it first.
class App {
public:
    virtual ~App() = default;
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
};

// Held by a host from the moment the engine stops taking work until its stop is over. Meanwhile work handed
// over on another thread waits, and is refused once this has gone, or once another engine is made: so a call
// that hands work over and returns while the stopped game is still there has had its work run.
class [[nodiscard]] Stopping {
public:
    Stopping(Stopping&& other) noexcept : thread_(std::exchange(other.thread_, std::nullopt)) {}
    Stopping& operator=(Stopping&&) = delete;
    ~Stopping();

private:
    friend class Engine;
    explicit Stopping(std::thread::id thread) : thread_(thread) {}
    std::optional<std::thread::id> thread_;  // The stopping one, which itself never waits.
};

class Engine {
public:
    // There is one at a time. The host must outlive it.
    explicit Engine(Host& host);
    ~Engine();
    static Engine& current();
    // From any thread: runs `work` at the start of the next frame. False when there is no engine, or it no
    // longer takes work.
    static bool handOver(std::function<void()> work);

    // --- For the host

    bool launch(App& app);
    void advance(float seconds);
    // What a frame does first: follows the clock (kClockMoved), then runs the work handed over since the last
    // frame; nothing once the game has ended. The clock comes first so that a start that the work stores,
    // such as a reward's wait, is taken on the clock as it now stands and is not moved by a change made
    // before it.
    void runHandedOver();
    // The host presents the result.
    DrawStats draw();
    // Draws, and reads the whole surface back.
    Image screenshot();

    // Input, too, follows the clock first.
    // The point is on the canvas; see `surfaceToCanvas`. A touch that begins in the bars is ignored.
    void touch(TouchPhase phase, Vec2 point);
    void releaseKey(Key key);
    void accelerate(const Acceleration& reading);
    void enterBackground();
    void enterForeground();
    // For a host that is about to destroy the engine: from now on `handOver` refuses work, as though there
    // were no engine, on other threads once the host lets go of what this returns. Empty, with nothing
    // changed, while work waits that the game has still to run; the host runs it and asks again. Once the
    // game has ended, whatever waits is dropped.
    std::optional<Stopping> stopTakingWork();

    float frameInterval() const { return frameInterval_; }
    bool hasEnded() const { return ended_; }

    // Posted at the start of a frame when the host's wall clock was moved, with the whole seconds it moved
    // by, as a `long long`. While frames run, it should go on as the host's uptime does, so whatever it did
    // besides was a change of the clock. Time in the background is left out: there the wall clock is all a
    // game has, since it may have been closed meanwhile. The store's clock times have moved with it already.
    static constexpr std::string_view kClockMoved = "engine.clockMoved";
    // Posted as frames are about to start again after the background, before any input: whatever counts by
    // the wall clock may have to catch up with the time away.
    static constexpr std::string_view kBackFromBackground = "engine.backFromBackground";
    int exitCode() const { return exitCode_; }

    // --- For the app

    // Does nothing when there already is one.
    void openSurface(std::string_view title);
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    // While it is off, time stands still and no input arrives. The first frame after has no elapsed time.
    void setAnimating(bool animating);
    void setAccelerometerEnabled(bool enabled);
    // Asks the host to end the program.
    void end(int exitCode = 0);
    // Destroys every scene, for an app that is about to go.
    void dropScenes();

    // The canvas is scaled uniformly to fit the surface, with black bars.
    Size canvasSize() const { return canvasSize_; }
    void setCanvasSize(Size size) { canvasSize_ = size; }
    // Where the canvas lies, in pixels from the surface's top left.
    Rect viewport() const;
    Transform canvasToSurface() const;
    Vec2 surfaceToCanvas(Vec2 pixel) const { return canvasToSurface().inverse()(pixel); }

    // Draws a node and its children alone, at one pixel a point. `area` is in its parent's points.
    Image capture(Node& node, const Rect& area);

    // Puts off a removed node's destruction until no callback can still be using it.
    void keepUntilIdle(Handle<Node> node);

    Host& host() { return host_; }
    Files& files();
    KeyValueStore& store();
    TextureCache& textures();
    Typesetter& typesetter();
    ParticleLibrary& particles();
    AudioPlayer& audio();
    EventBus& events() { return events_; }
    Ticker& ticker() { return ticker_; }
    InputRouter& input() { return input_; }
    SceneStack& scenes() { return scenes_; }

private:
    struct Services;
    class Busy;

    Renderer& renderer();
    Scene* sceneTakingInput() const;

    Host& host_;
    App* app_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Services> services_;
    Painter painter_;
    EventBus events_;
    Ticker ticker_;
    InputRouter input_;
    SceneStack scenes_;
    std::vector<Handle<Node>> removed_;
    int busyDepth_ = 0;

    Size canvasSize_;
    float frameInterval_ = 1.0f / 60;
    bool hasSurface_ = false;
    bool animating_ = true;
    bool justResumed_ = false;
    bool accelerometerEnabled_ = false;
    bool ended_ = false;
    int exitCode_ = 0;
    struct Clocks {
        double wall = 0;
        double uptime = 0;
    };
    Clocks readClocks() const;
    // Whatever may read the clock looks first whether it has been moved since the last look: a frame, an
    // input, work handed over, and frames stopping. Time while frames are stopped is not looked at.
    void followClock();

    std::optional<Clocks> clocksLastRead_;
    double clockChange_ = 0;  // Seconds, since launch.
    long long clockChangeTold_ = 0;
};

// clang-format off
inline Host& host() { return Engine::current().host(); }
inline Files& files() { return Engine::current().files(); }
inline KeyValueStore& store() { return Engine::current().store(); }
inline TextureCache& textures() { return Engine::current().textures(); }
inline Typesetter& typesetter() { return Engine::current().typesetter(); }
inline AudioPlayer& audio() { return Engine::current().audio(); }
inline SceneStack& scenes() { return Engine::current().scenes(); }

inline Size canvasSize() { return Engine::current().canvasSize(); }
inline Vec2 canvasCentre() { return canvasSize().centre(); }
inline void post(std::string_view event, const Value& payload = {}) { Engine::current().events().post(event, payload); }
// clang-format on

}  // namespace engine
