/*
 * Keeps one on/off state, `on_`, and shows it on a button. Taps and forced changes both go through
 * `setOnOff`, which updates the picture before telling the listener.
 */
#include "game/toolkit/widgets/QBToggleButton.h"

namespace game {
namespace {

constexpr Slot kButton{.z = 1, .tag = 10};

}  // namespace

Handle<QBToggleButton> QBToggleButton::create(Vec2 position, PictureSource source,
                                              const ButtonPictures& pictures) {
    auto toggle = create();
    toggle->createButton(position, source, pictures);
    return toggle;
}

void QBToggleButton::createButton(Vec2 position, PictureSource source, const ButtonPictures& pictures) {
    // The new button takes the same tag, so the old one has to go first.
    removeChild(kButton.tag);
    button_ = &add(QBUI::createButton(position, source, pictures), kButton);
    // A replaced button leaves the switch where it was.
    button_->setBright(on_);
    button_->setTouchListener([this](TouchPhase phase) { buttonTapped(phase); });
}

void QBToggleButton::buttonTapped(TouchPhase phase) {
    if (phase == TouchPhase::Ended) setOnOff();
}

void QBToggleButton::setOnOff() {
    if (!button_) return;
    on_ = !on_;
    button_->setBright(on_);
    button_->setHighlighted(on_);
    if (toggleListener_) toggleListener_(on_);
}

void QBToggleButton::setForceOnOff(bool on) {
    // Forcing the state it already has does nothing, so the listener hears only of changes.
    if (on != on_) setOnOff();
}

}  // namespace game
