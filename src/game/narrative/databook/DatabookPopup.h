// The data book: every scene that has been seen, to see again. It closes with code 2.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class DatabookPopup : public QBBasePopup {
public:
    static Handle<DatabookPopup> create() { return make<DatabookPopup>(); }
    DatabookPopup();

private:
    void initTitle();
    void initMenu();
    void initScroll();
};

}  // namespace game
