// Asks whether the answer to the fork is meant. The listener hears that answer again, or kNo.
#pragma once

#include "game/narrative/player/QuestionPopup.h"

namespace game {

class ForkConfirmPopup : public AnswerPopup {
public:
    static constexpr int kNo = 0;

    static Handle<ForkConfirmPopup> create() { return make<ForkConfirmPopup>(); }
    ForkConfirmPopup() : AnswerPopup("popup_s.png") {}
    void init(int answer);
};

}  // namespace game
