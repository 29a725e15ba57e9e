// The ad character's offer of gems for a video. Its close button closes with code 0.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class AdCharaMoviePop : public QBBasePopup {
public:
    static Handle<AdCharaMoviePop> create() { return make<AdCharaMoviePop>(); }
    AdCharaMoviePop();
};

}  // namespace game
