// A talk's question. The answers are shuffled; the listener hears an answer's number in the table, 1 to 3.
#pragma once

#include "game/narrative/player/QuestionPopup.h"

namespace game {

class TalkQAPop : public QuestionPopup {
public:
    static Handle<TalkQAPop> create() { return make<TalkQAPop>(); }
    void init(int talk);
};

}  // namespace game
