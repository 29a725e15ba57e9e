// Lets the player choose among the languages that this build speaks. It always closes with code 0.
#pragma once

#include "game/data/Localisation.h"
#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class LangPopup : public QBBasePopup {
public:
    static Handle<LangPopup> create() { return make<LangPopup>(); }
    LangPopup();

private:
    void initPopup();
    void initMenu();
    void updateLang(LOCALIZE_LANG language);

    TapGuard firstChoice_;
};

}  // namespace game
