// The one play screen.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class MainLayer : public QBBaseLayer {
public:
    enum class FromType { FROM_TITLE = 0, FROM_OTHER = 1, FROM_ENDING = 2 };

    static Handle<MainLayer> create() { return make<MainLayer>(); }
    void init(FromType) {}
};

}  // namespace game
