// The fork's question. The listener hears the branch, from 1; one that has led to an ending bears a stamp.
#pragma once

#include "game/narrative/player/QuestionPopup.h"

namespace game {

class ForkQAPop : public QuestionPopup {
public:
    static Handle<ForkQAPop> create() { return make<ForkQAPop>(); }
    ForkQAPop();
};

}  // namespace game
