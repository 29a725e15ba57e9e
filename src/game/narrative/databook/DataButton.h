// The bottom bar's way into the data book, with a balloon while anything in it is new.
#pragma once

#include "game/Prelude.h"

namespace game {

class DataButton : public Layer {
public:
    static Handle<DataButton> create() { return make<DataButton>(); }
    DataButton();

    void setMenuEnabled(bool on) { button_.setEnabled(on); }

private:
    Button& initMenu();
    void checkShowNewEvent() { checkShowNew(); }
    void checkShowNew();
    void showNew();
    void hideNew();

    Button& button_;
    Sprite* balloon_ = nullptr;
};

}  // namespace game
