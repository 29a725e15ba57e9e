#include "hosts/desktop/GameWindow.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace hosts {
namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;
using Seconds = std::chrono::duration<float>;

// A stall, such as a stopped process, is not played out in one leap.
constexpr Seconds kLongestFrame = 500ms;
// How often a minimised game looks for events, a signal or a reminder.
constexpr auto kRest = 100ms;
constexpr auto kLastWordsTime = 6s;
// There and back again: the game counts two strong readings as one shake.
constexpr engine::Acceleration kShake[] = {{2.5, 0, 0}, {-2.5, 0, 0}};

std::atomic<bool> signalled = false;

bool isLeftButton(const SDL_Event& event, Uint32 type) {
    return event.type == type && event.button.button == SDL_BUTTON_LEFT;
}

bool isKey(const SDL_Event& event, Uint32 type, SDL_Keycode key) {
    return event.type == type && event.key.keysym.sym == key && !event.key.repeat;
}

}  // namespace

GameWindow::GameWindow(const Options& options, Surface& surface)
    : surface_(surface),
      host_({options.assetsFolder, options.saveFolder}, surface),
      game_(host_, options.language, Saving::InBackground) {
    SDL_StopTextInput();  // Or an input method would keep Space and Esc for itself.
}

void GameWindow::catchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = true; });
}

int GameWindow::run() {
    while (!isClosing() && !game_.engine().hasEnded()) {
        if (game_.isInBackground()) {
            rest();
        } else {
            runFrame();
        }
        host_.poll();
    }
    game_.setInBackground(true);
    if (game_.engine().exitCode() != 0) showLastWords();
    return game_.engine().exitCode();
}

bool GameWindow::isClosing() const {
    return closed_ || signalled;
}

void GameWindow::runFrame() {
    // Where presenting waits for the display, the time is already up and this does not sleep.
    std::this_thread::sleep_until(nextFrame_);
    engine::Engine& engine = game_.engine();
    const auto now = Clock::now();
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(engine.frameInterval()));
    nextFrame_ = std::max(nextFrame_ + interval, now);

    handleEvents();
    engine.advance(std::min<Seconds>(now - std::exchange(lastFrame_, now), kLongestFrame).count());
    engine.draw();
    host_.messageBoxes().draw(engine.typesetter());
    surface_.present();
}

void GameWindow::rest() {
    std::this_thread::sleep_for(kRest);
    handleEvents();
}

// A game that gave up has said why in a box, which must not vanish before it can be read.
void GameWindow::showLastWords() {
    MessageBoxes& boxes = host_.messageBoxes();
    if (boxes.isOpen()) std::cerr << boxes.text() << '\n';
    const auto end = Clock::now() + kLastWordsTime;
    while (boxes.isOpen() && !isClosing() && Clock::now() < end) runFrame();
}

void GameWindow::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void GameWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        game_.setInBackground(SDL_GetWindowFlags(surface_.window()) &
                              (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    } else if (host_.messageBoxes().isOpen()) {
        handleBoxInput(event);
    } else {
        handleGameInput(event);
    }
}

void GameWindow::handleGameInput(const SDL_Event& event) {
    if (isLeftButton(event, SDL_MOUSEBUTTONDOWN)) {
        touch(TouchPhase::Began, event.button.x, event.button.y);
    } else if (isLeftButton(event, SDL_MOUSEBUTTONUP)) {
        touch(TouchPhase::Ended, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        touch(TouchPhase::Moved, event.motion.x, event.motion.y);
    } else if (isKey(event, SDL_KEYUP, SDLK_ESCAPE)) {
        game_.engine().releaseKey(engine::Key::Back);
    } else if (isKey(event, SDL_KEYDOWN, SDLK_SPACE)) {
        for (const engine::Acceleration& reading : kShake) game_.engine().accelerate(reading);
    }
}

// The click that opened a box does not also close it.
void GameWindow::handleBoxInput(const SDL_Event& event) {
    game_.engine().touch(TouchPhase::Cancelled, {});
    boxPressed_ |= isLeftButton(event, SDL_MOUSEBUTTONDOWN);
    const bool clicked = boxPressed_ && isLeftButton(event, SDL_MOUSEBUTTONUP);
    if (clicked || isKey(event, SDL_KEYUP, SDLK_ESCAPE) || isKey(event, SDL_KEYUP, SDLK_RETURN)) {
        boxPressed_ = false;
        host_.messageBoxes().dismiss();
    }
}

// On a dense display a window has more pixels than the mouse has positions.
void GameWindow::touch(TouchPhase phase, int windowX, int windowY) {
    int width = 1;
    SDL_GetWindowSize(surface_.window(), &width, nullptr);
    const float density = surface_.pixelSize().width / width;
    const engine::Vec2 pixel = engine::Vec2{windowX + 0.5f, windowY + 0.5f} * density;
    game_.engine().touch(phase, game_.engine().surfaceToCanvas(pixel));
}

}  // namespace hosts
