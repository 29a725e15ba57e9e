/*
 * Carries out the engine's requests with desktop means, mostly by passing them to the members and
 * functions that do the work. `java_` returns its answers to the game through
 * `RunningGame::deliverJavaCode` and sends reminders to `notifier_`, under the window's title.
 * `poll` gives both of them their turn.
 */
#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "hosts/common/Device.h"
#include "hosts/common/RunningGame.h"

namespace hosts {

DesktopHost::DesktopHost(engine::Folders folders, Surface& surface)
    : folders_(std::move(folders)),
      surface_(surface),
      messageBoxes_(surface),
      java_({.answer = RunningGame::deliverJavaCode,
             .remind = [this](const std::string& text) { notifier_.show(title_, text); }}) {}

void DesktopHost::poll() {
    java_.poll(wallClock());
    notifier_.poll();
}

engine::DeviceLocale DesktopHost::locale() const {
    return systemLocale();
}

double DesktopHost::wallClock() const {
    return systemClock();
}

double DesktopHost::uptime() const {
    return uptimeClock();
}

// The format goes unheeded: flat pictures need no depth or stencil, and every desktop has 8-bit colour.
void DesktopHost::openSurface(std::string_view title, const engine::SurfaceFormat&) {
    // The copy outlives the call, for the reminders, and ends in the null that SDL needs, which a
    // string view does not promise.
    title_ = title;
    SDL_SetWindowTitle(surface_.window(), title_.c_str());
    SDL_ShowWindow(surface_.window());
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& message) {
    messageBoxes_.add(title, message);
}

void DesktopHost::openUrl(const std::string& url) {
    // A failure is only logged; the caller is not told.
    if (SDL_OpenURL(url.c_str()) != 0) engine::logLine("Cannot open %s: %s", url, SDL_GetError());
}

engine::JavaAnswer DesktopHost::callJava(const engine::JavaMethod& method,
                                         const engine::Value::List& arguments) {
    // Times given here and in `poll` come from the same clock, so they can be compared.
    return java_.call(method, arguments, wallClock());
}

}  // namespace hosts
