/*
 * Shows the loading picture across the canvas, with dots that can be lit in turn. The constructor
 * adds only the picture; initAnime makes the dots, hidden, and must run before loading can light
 * them.
 */
#include "game/shell/launch/Loading.h"

#include "game/shell/launch/SplashLayer.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr std::array kDotX{110.0f, 132.0f, 154.0f};
constexpr float kDotY = -13;
constexpr int kDotZ = 10;

}  // namespace

Loading::Loading() {
    initBackLayer();
    startAnime();
}

void Loading::initBackLayer() {
    add(createCanvasWidePicture(kPicture));
}

void Loading::initAnime() {
    for (const float x : kDotX) {
        const int tag = int(dots_.size()) + 1;
        dots_.push_back(&add(QBUI::createSprite("loading01.png", fromCentre(x, kDotY)), kDotZ, tag));
        dots_.back()->setVisible(false);
    }
}

void Loading::loading() {
    // With three dots the count runs 1, 2, 3, 0 and round again.
    dotsShown_ = (dotsShown_ + 1) % (dots_.size() + 1);
    for (std::size_t i = 0; i < dots_.size(); ++i) dots_[i]->setVisible(i < dotsShown_);
}

}  // namespace game
