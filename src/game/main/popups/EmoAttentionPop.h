// The guide explains the two drinks, once in a save's life. The cross closes it with code 1; its button hands
// over to the item popup, with code 0.
#pragma once

#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class EmoAttentionPop : public QBBasePopup {
public:
    static Handle<EmoAttentionPop> create() { return make<EmoAttentionPop>(); }
    EmoAttentionPop();

private:
    void initMenu();
    // Returns the guide's balloon.
    Sprite& initContents();
    static void initIcon(Sprite& balloon);

    TapGuard guard_;
};

}  // namespace game
