// The talk button. A tap only asks for a talk, which is spent when it starts. Until the story unlocks talks,
// five lock pieces cover the button.
#pragma once

#include "game/main/stocks/StockButton.h"

namespace game {

class TalkButton : public StockButton {
public:
    static Handle<TalkButton> create() { return make<TalkButton>(); }
    TalkButton();

    void useTalk() { spendOne(); }
    void setMenuEnabled(bool on) override;

    void setLockImage();
    void startUnlockAnime();
    // Follows the save's unlock flag.
    void unlockUpdate();

private:
    void useTalkEvent() { useTalk(); }
    void startUnlockEvent() { startUnlockAnime(); }

    bool unlocked_ = false;
    bool menuEnabled_ = true;
};

}  // namespace game
