// Tells how often the character has ever been stroked. It closes with code 0.
#pragma once

#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class NadeNadePop : public QBBasePopup {
public:
    static Handle<NadeNadePop> create() { return make<NadeNadePop>(); }
    NadeNadePop();

    // Of the share button, if it is on the popup.
    void setMenuEnabled(bool on);

private:
    void initCount();
    void initShare();
    void rewardPost();

    // Sharing the count is not offered at present: these are kept off the popup.
    TapGuard shareGuard_{*this, 0.3f};
    Handle<Button> shareButton_;
    Handle<Label> shareNote_;
};

}  // namespace game
