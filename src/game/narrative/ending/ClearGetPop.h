// Shows the drinks that an ending has earned; the ending has already added them. It closes with code 1.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class ClearGetPop : public QBBasePopup {
public:
    static Handle<ClearGetPop> create() { return make<ClearGetPop>(); }
    ClearGetPop();

    void setMenuEnabled(bool on) { close_.setEnabled(on); }

private:
    Button& close_;
};

}  // namespace game
