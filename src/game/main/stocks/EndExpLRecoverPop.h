// A refill notice in words alone, which closes with code 0. The game shows GetPop instead.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class EndExpLRecoverPop : public QBBasePopup {
public:
    enum class Kind { ForGems = 0, ForVideo = 1, AlreadyFull = 2 };

    static Handle<EndExpLRecoverPop> create() { return make<EndExpLRecoverPop>(); }
    EndExpLRecoverPop() : QBBasePopup("popup_s.png") {}
    void init(Kind kind);
};

}  // namespace game
