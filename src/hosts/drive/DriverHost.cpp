/*
 * Questions from the game are answered with values set beforehand, and its requests are appended
 * to a record that can be read and emptied. Log lines arrive through a sink tied to this object's
 * lifetime and are kept under a mutex. The other records have no lock, so they must not be read
 * while another thread has the game add to them.
 */
#include "hosts/drive/DriverHost.h"

#include <iostream>

#include "engine/core/Log.h"
#include "hosts/common/Device.h"

namespace hosts {
namespace {

constexpr engine::Size kUsualSize{540, 960};
constexpr std::size_t kLogLinesKept = 500;

}  // namespace

// The time is taken from options_, declared earlier, because the parameter has been moved from by
// then. Afterwards the clock stands still until it is set.
DriverHost::DriverHost(Options options)
    : options_(std::move(options)), now_(options_.clock.value_or(systemClock())) {
    // A size left at its default counts as not given.
    if (options_.size == engine::Size{}) options_.size = kUsualSize;
    engine::setLogSink([this](std::string_view line) { keepLogLine(line); });
}

DriverHost::~DriverHost() {
    // The sink holds a pointer to this object, so it has to go before the log and its mutex do.
    engine::setLogSink({});
}

engine::Result<Surface*> DriverHost::surface() {
    // Only success is remembered: after a failure the next call tries again. The host keeps
    // ownership of the surface it returns.
    if (!surface_) {
        Surface::Opened opened = Surface::openOffscreen(options_.size);
        if (!opened) return opened.failure();
        surface_ = std::move(*opened);
    }
    return surface_.get();
}

std::deque<std::string> DriverHost::latestLog() const {
    // The caller gets a copy, since another thread may add a line as soon as the lock is released.
    const std::lock_guard lock(logMutex_);
    return log_;
}

void DriverHost::forgetEffects() {
    effects_ = {};
    const std::lock_guard lock(logMutex_);
    log_.clear();
}

void DriverHost::keepLogLine(std::string_view line) {
    if (options_.verbose) std::cerr << line << '\n';
    const std::lock_guard lock(logMutex_);
    if (log_.size() == kLogLinesKept) log_.pop_front();
    log_.emplace_back(line);
}

// Never the machine's own, so that a run is the same everywhere.
engine::DeviceLocale DriverHost::locale() const {
    return parseLocale("en_US");
}

SDL_Renderer* DriverHost::openRenderer() {
    const engine::Result<Surface*> opened = surface();
    // The reason for a failure is lost here. Calling surface() directly reports it.
    return opened ? (*opened)->renderer() : nullptr;
}

void DriverHost::showMessageBox(const std::string& title, const std::string& message) {
    effects_.boxes.push_back({title, message});
}

void DriverHost::openUrl(const std::string& url) {
    engine::logLine("Opening %s", url);
    effects_.urls.push_back(url);
}

engine::JavaAnswer DriverHost::callJava(const engine::JavaMethod& method,
                                        const engine::Value::List& arguments) {
    // The names are copied into strings of their own, because the record outlives the call.
    effects_.java.push_back({std::string(method.className), std::string(method.name), arguments});
    // Whatever the class or method, the game is told that the call went through. An answer from
    // Java has to be delivered separately.
    return {engine::JavaAnswer::Status::Called};
}

void DriverHost::soundStarted(const std::string& file, bool loop, float volume) {
    effects_.sounds.push_back({file, loop, volume});
}

void DriverHost::assetMissing(const std::string& name) {
    effects_.missing.push_back(name);
}

}  // namespace hosts
