// Shown after an evolution: a picture of the new form, and how much of the game has been seen. It closes at
// once, with code 1.
#pragma once

#include "game/main/popups/GetPop.h"
#include "game/toolkit/Taps.h"

namespace game {

class EvolutionPop : public QBBasePopup {
public:
    static Handle<EvolutionPop> create() { return make<EvolutionPop>(); }
    EvolutionPop();
    void init(int stage);

    // Of the share and video buttons.
    void setMenuEnabled(bool on);

private:
    void initCustomEvent();
    void initPerText();
    void initImage(int stage);
    void initMenu();

    // Gems for a post or a video. The two buttons that would offer them are not put on the popup at present.
    void initRewardButtons();
    void checkShowMovie() {}
    void movieComplete(bool watched);
    void callbeckTwitter(bool posted);
    static void showGetPopup(bool byVideo);

    int completion_;
    Handle<Button> shareButton_;
    Handle<Button> videoButton_;
    TapGuard guard_;
};

}  // namespace game
