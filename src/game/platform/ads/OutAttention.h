// A bobbing mark near the bottom right of the screen, to draw the eye to an offer.
#pragma once

#include "game/Prelude.h"

namespace game {

class OutAttention : public Layer {
public:
    static Handle<OutAttention> create() { return make<OutAttention>(); }
    OutAttention() { initAttention(); }

    void show();
    void hide();
    void startAnime();
    void stopAnime();

private:
    void initAttention();

    Vec2 basePosition_;
    Sprite* mark_ = nullptr;
};

}  // namespace game
