// After an ending, the guide hints that there are others. It closes with code 0.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class LeadClearPopup : public QBBasePopup {
public:
    static Handle<LeadClearPopup> create() { return make<LeadClearPopup>(); }
    LeadClearPopup();

private:
    // There is no store page to lead to at present: this is kept off the popup.
    Handle<Button> moreGames_;
};

}  // namespace game
