#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/AudioPlayer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

// Other threads see only this, under its mutex.
struct Shared {
    std::mutex mutex;
    std::vector<std::function<void()>> handedOver;
    Engine* current = nullptr;
    bool takingWork = false;
    long long enginesMade = 0;  // The number of the current engine, or of the last one.
    // Each stop under way once it has taken the last work: the stopping thread, and the engine's number.
    struct Stop {
        std::thread::id thread;
        long long engine;
    };
    std::vector<Stop> stops;
    std::condition_variable stopOver;
};

// Never destroyed: a Java machine's threads may still hand work over while the process's exit handlers run.
Shared& shared = *std::make_unique<Shared>().release();

std::vector<std::function<void()>> takeHandedOver() {
    const std::lock_guard lock(shared.mutex);
    return std::exchange(shared.handedOver, {});
}

void setCurrent(Engine* engine) {
    const std::lock_guard lock(shared.mutex);
    shared.current = engine;
    shared.takingWork = engine != nullptr;
    shared.handedOver.clear();
    if (!engine) return;
    ++shared.enginesMade;
    shared.stopOver.notify_all();  // What waited for the stop of an earlier one is refused now.
}

// Whether a stop of that engine, on another thread, is under way.
bool isBeingStopped(long long engine) {
    return std::ranges::any_of(shared.stops, [&](const Shared::Stop& stop) {
        return stop.engine == engine && stop.thread != std::this_thread::get_id();
    });
}

}  // namespace

struct Engine::Services {
    explicit Services(Host& host)
        : files(host),
          store(files),
          textures(files),
          typesetter(files),
          particles(files),
          audio(host, files) {}

    Files files;
    KeyValueStore store;
    TextureCache textures;
    Typesetter typesetter;
    ParticleLibrary particles;
    AudioPlayer audio;
};

// Marks a call from the host. When the outermost one returns, no callback is running any more.
class Engine::Busy {
public:
    explicit Busy(Engine& engine) : engine_(engine) { ++engine_.busyDepth_; }
    ~Busy() {
        while (engine_.busyDepth_ == 1 && !engine_.removed_.empty()) {
            const Handle<Node> last = std::move(engine_.removed_.back());  // Its destructor may remove more.
            engine_.removed_.pop_back();
        }
        --engine_.busyDepth_;
    }

private:
    Engine& engine_;
};

Engine::Engine(Host& host)
    : host_(host), services_(std::make_unique<Services>(host)), canvasSize_(host.surfaceSize()) {
    setCurrent(this);
}

Engine::~Engine() {
    dropScenes();
    setCurrent(nullptr);
}

void Engine::dropScenes() {
    const Busy busy(*this);
    scenes_.clear();
}

Engine& Engine::current() {
    return *shared.current;
}

bool Engine::handOver(std::function<void()> work) {
    std::unique_lock lock(shared.mutex);
    // Work for a game whose stop is freeing it waits, so that a refusal never returns while that game is
    // still there. It is for that game alone, and the next one never takes it.
    const long long engine = shared.enginesMade;
    shared.stopOver.wait(lock, [&] { return shared.enginesMade != engine || !isBeingStopped(engine); });
    const bool taken = shared.takingWork && shared.enginesMade == engine;
    if (taken) shared.handedOver.push_back(std::move(work));
    return taken;
}

Stopping::~Stopping() {
    if (!thread_) return;
    const std::lock_guard lock(shared.mutex);
    auto& stops = shared.stops;
    stops.erase(std::ranges::find(stops, *thread_, &Shared::Stop::thread));
    shared.stopOver.notify_all();
}

bool Engine::launch(App& app) {
    const Busy busy(*this);
    app_ = &app;
    return app.launched();
}

void Engine::advance(float seconds) {
    if (!animating_ || ended_) return;
    if (std::exchange(justResumed_, false)) seconds = 0;
    const Busy busy(*this);
    runHandedOver();
    textures().deliverBackgroundLoads();
    audio().advance(seconds);
    ticker_.advance(seconds);
    if (scenes_.isChanging()) input_.cancelTouch();
    scenes_.advance(seconds);
}

void Engine::runHandedOver() {
    if (ended_) return;
    const Busy busy(*this);
    followClock();
    for (const auto& work : takeHandedOver()) work();
}

DrawStats Engine::draw() {
    textures().prepare(renderer());
    painter_.begin(Rect::of(canvasSize_), viewport());
    if (Scene* scene = scenes_.running()) painter_.paint(*scene);
    painter_.veil(kBlack.withAlpha(std::uint8_t(std::lround(scenes_.darkness() * Node::kOpaque))));
    return renderer().show(painter_);
}

Image Engine::screenshot() {
    draw();
    const Size surface = host_.surfaceSize();
    return renderer().readSurface(int(surface.width), int(surface.height));
}

Image Engine::capture(Node& node, const Rect& area) {
    const auto pixels = [](float side) { return std::floor(std::clamp<float>(side, 0, Image::kMaxSide)); };
    const Size size{pixels(area.width), pixels(area.height)};
    if (Rect::of(size).empty()) return {};
    painter_.begin({area.x, area.y, size.width, size.height}, Rect::of(size));
    painter_.paint(node);
    return renderer().drawOffscreen(painter_, int(size.width), int(size.height));
}

Scene* Engine::sceneTakingInput() const {
    return animating_ && !ended_ && !scenes_.isChanging() ? scenes_.running() : nullptr;
}

void Engine::touch(TouchPhase phase, Vec2 point) {
    const Busy busy(*this);
    followClock();
    Scene* const scene = sceneTakingInput();
    if (!scene || phase == TouchPhase::Cancelled) {
        input_.cancelTouch();
    } else if (phase == TouchPhase::Moved) {
        input_.moveTouch(point);
    } else if (phase == TouchPhase::Ended) {
        input_.endTouch(point);
    } else if (Rect::of(canvasSize_).contains(point)) {
        input_.beginTouch(*scene, point);
    }
}

void Engine::releaseKey(Key key) {
    const Busy busy(*this);
    followClock();
    if (Scene* scene = sceneTakingInput()) InputRouter::releaseKey(*scene, key);
}

void Engine::accelerate(const Acceleration& reading) {
    const Busy busy(*this);
    followClock();
    Scene* const scene = sceneTakingInput();
    if (scene && accelerometerEnabled_) InputRouter::accelerate(*scene, reading);
}

void Engine::enterBackground() {
    const Busy busy(*this);
    input_.cancelTouch();
    if (app_) app_->enteredBackground();
    audio().setSuspended(true);
    files().finishWriting();  // A program in the background may be killed at any moment.
}

void Engine::enterForeground() {
    if (ended_) return;
    const Busy busy(*this);
    audio().setSuspended(false);
    if (app_) app_->enteredForeground();
    events_.post(kBackFromBackground);
}

std::optional<Stopping> Engine::stopTakingWork() {
    const std::lock_guard lock(shared.mutex);
    if (!ended_ && !shared.handedOver.empty()) return std::nullopt;
    shared.takingWork = false;
    shared.handedOver.clear();
    shared.stops.push_back({std::this_thread::get_id(), shared.enginesMade});
    return Stopping(std::this_thread::get_id());
}

Engine::Clocks Engine::readClocks() const {
    return {ClockTime::inRange(host_.wallClock()), ClockTime::inRange(host_.uptime())};
}

void Engine::followClock() {
    if (!animating_ || ended_) return;
    const Clocks clocks = readClocks();
    if (clocksLastRead_) {
        clockChange_ += (clocks.wall - clocksLastRead_->wall) - (clocks.uptime - clocksLastRead_->uptime);
    }
    clocksLastRead_ = clocks;
    // Rounded, so that a change undone adds up to nothing, and the two clocks' small drift is lost.
    const long long total = std::llround(clockChange_);
    const long long change = total - std::exchange(clockChangeTold_, total);
    if (change == 0) return;
    store().moveClockTimes(change);
    events_.post(kClockMoved, Value(change));
}

void Engine::openSurface(std::string_view title) {
    if (std::exchange(hasSurface_, true)) return;
    host_.openSurface(title, app_ ? app_->surfaceFormat() : SurfaceFormat{});
}

// A change of the clock up to the moment that frames stop, and from the moment that they start again, is one
// during play. What lies between is time away, which the wall clock alone counts.
void Engine::setAnimating(bool animating) {
    if (animating == animating_) return;
    if (!animating) followClock();
    animating_ = animating;
    if (!animating) return;
    justResumed_ = true;
    clocksLastRead_ = readClocks();
}

void Engine::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    host_.setAccelerometerEnabled(enabled);
}

void Engine::end(int exitCode) {
    ended_ = true;
    exitCode_ = exitCode;
}

Rect Engine::viewport() const {
    const Size surface = host_.surfaceSize();
    const float scale = std::min(surface.width / canvasSize_.width, surface.height / canvasSize_.height);
    const float width = std::round(canvasSize_.width * scale);
    const float height = std::round(canvasSize_.height * scale);
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

Transform Engine::canvasToSurface() const {
    return Painter::mapping(Rect::of(canvasSize_), viewport());
}

void Engine::keepUntilIdle(Handle<Node> node) {
    removed_.push_back(std::move(node));
}

Renderer& Engine::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(host_.openRenderer());
    return *renderer_;
}

// clang-format off
Files& Engine::files() { return services_->files; }
KeyValueStore& Engine::store() { return services_->store; }
TextureCache& Engine::textures() { return services_->textures; }
Typesetter& Engine::typesetter() { return services_->typesetter; }
ParticleLibrary& Engine::particles() { return services_->particles; }
AudioPlayer& Engine::audio() { return services_->audio; }
// clang-format on

}  // namespace engine
