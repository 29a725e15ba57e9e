/*
 * Shows the splash picture and, if init was told to go on, switches to the start scene on
 * entering. That is why init must be called before the layer is on screen.
 */
#include "game/shell/launch/SplashLayer.h"

#include "game/shell/TransScenes.h"

namespace game {
namespace {

constexpr Slot kPicture{.z = 1, .tag = 10};

}  // namespace

Handle<Sprite> createCanvasWidePicture(std::string_view file) {
    auto sprite = Sprite::create(textures().file(file));
    sprite->setPosition(canvasCentre());
    // A picture that failed to load has no width to divide by.
    if (sprite->picture()) sprite->setScale(canvasSize().width / sprite->size().width);
    return sprite;
}

void SplashLayer::init(bool goOn) {
    goOn_ = goOn;
    add(createCanvasWidePicture("splash-tall.png"), kPicture);
}

void SplashLayer::finishedEntering() {
    if (goOn_) toStandup();
}

void SplashLayer::standup() {
    logLine("SplashLayer::toStandup");
    TransScenes::toInitScene();
}

}  // namespace game
