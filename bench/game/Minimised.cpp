// The desktop host's own loop, with its window hidden, which it treats as it does a minimised one.
#include <SDL.h>

#include <ctime>
#include <future>
#include <stdexcept>
#include <thread>

#include "Measurements.h"
#include "Sitting.h"
#include "hosts/desktop/GameWindow.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// Of one core, by all the threads of this process.
double percentUsedIn(std::chrono::duration<double> time) {
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(time);
    return 100 * (double(std::clock() - before) / CLOCKS_PER_SEC) / time.count();
}

double hideAndWatch(SDL_Window* window) {
    std::this_thread::sleep_for(5s);  // Until the title.
    engine::Engine::handOver([window] { SDL_HideWindow(window); });
    std::this_thread::sleep_for(0.5s);
    const double percent = percentUsedIn(3s);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return percent;
}

}  // namespace

void measureMinimised(const std::string& language, Report& report) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);  // It runs the mixer's thread, silently.
    const auto surface = hosts::Surface::openOffscreen(kSurfaceSize);
    if (!surface) throw std::runtime_error(surface.failure().reason);
    const support::TempFolder saves;
    hosts::GameWindow window(
        {.saveFolder = saves.path(), .assetsFolder = VELLOQUIN_ASSETS, .language = language}, **surface);
    auto percent = std::async(std::launch::async, hideAndWatch, (*surface)->window());
    window.run();

    report.heading("The desktop host, minimised");
    report.add({"processor use", percent.get(), "%", 1, "of one core"});
}

}  // namespace bench
