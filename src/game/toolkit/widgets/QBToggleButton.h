// A switch that each tap flips. It starts on; its button's pressed picture means on, the disabled one off.
#pragma once

#include "game/toolkit/QBUI.h"

namespace game {

class QBToggleButton : public Layer {
public:
    static Handle<QBToggleButton> create() { return make<QBToggleButton>(); }
    static Handle<QBToggleButton> create(Vec2 position, PictureSource source, const ButtonPictures& pictures);

    // Replaces an earlier one.
    void createButton(Vec2 position, PictureSource source, const ButtonPictures& pictures);
    // Flips the switch, once it has a button.
    void setOnOff();
    void setForceOnOff(bool on);

protected:
    // For a subclass to set.
    std::function<void(bool on)> toggleListener_;

private:
    void buttonTapped(TouchPhase phase);

    Button* button_ = nullptr;
    bool on_ = true;
};

}  // namespace game
