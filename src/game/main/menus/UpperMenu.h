// The main screen's top bar: the help and settings buttons.
#pragma once

#include "game/toolkit/Taps.h"

namespace game {

class UpperMenu : public Layer {
public:
    static Handle<UpperMenu> create() { return make<UpperMenu>(); }
    UpperMenu() { initMenu(); }

    // The debug button always works.
    void setMenuEnabled(bool on);

private:
    void initMenu();
    void addButton(Handle<Button> button, Slot slot, const char* event, TapManner manner);

    TapGuard guard_{*this, 0.5f};  // Shared, so that a double tap opens one popup only.
};

}  // namespace game
