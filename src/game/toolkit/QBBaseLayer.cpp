/*
 * Supplies screens with touch handling, backgrounds and a place for the Back key's layer.
 * initTouch ties the four touch events to virtual handlers, so a subclass overrides those that it
 * needs and then turns touch on.
 */
#include "game/toolkit/QBBaseLayer.h"

namespace game {
namespace {

constexpr Slot kBaseBack{.z = -100, .tag = 1900};
// Far above the base background at -100, and above content with a z below 1000.
constexpr Slot kKeyLayer{.z = 1000, .tag = 997};

}  // namespace

void QBBaseLayer::setTouchEnabled(bool on) {
    if (on) initTouch();
}

void QBBaseLayer::initTouch() {
    listenToTouches({.began = [this](Vec2 point) { return touchBegan(point); },
                     .moved = [this](Vec2 point) { touchMoved(point); },
                     .ended = [this](Vec2 point) { touchEnded(point); },
                     .cancelled = [this] { touchCancelled(); }});
}

Sprite& QBBaseLayer::setBackLayer(std::string_view picture, Slot slot, PictureSource source) {
    Sprite& back = add(Sprite::create(QBUI::loadPicture(picture, source)), slot);
    back.setPosition(canvasCentre());
    return back;
}

ColourLayer& QBBaseLayer::setBackLayerColor(Colour colour, Slot slot) {
    return add(QBUI::createColorLayerFull(colour), slot);
}

void QBBaseLayer::setBaseBack() {
    // Placed and anchored at the bottom, so the picture stands on the canvas's lower edge whatever
    // the canvas's height.
    add(QBUI::createSprite("bg_base.png", canvasSize().at(anchor::kBottom), anchor::kBottom), kBaseBack);
}

void QBBaseLayer::setAndroidkeyControll(Handle<Node> keyLayer) {
    add(std::move(keyLayer), kKeyLayer);
}

void QBBaseLayer::setButtonEnabled(Node& parent, int tag, bool on) {
    // If the parent has no button with this tag, nothing happens.
    if (auto* button = parent.child<Button>(tag)) QBUI::buttonSetEnable(*button, on);
}

}  // namespace game
