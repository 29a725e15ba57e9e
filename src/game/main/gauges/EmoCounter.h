// The emotion gauge, which decides between the good and the bad ending. It saves every change at once. After
// the fork an icon hops beside it, to remind the player of the drinks that move it.
#pragma once

#include "game/toolkit/Taps.h"

namespace game {

class EmoCounter : public Layer {
public:
    static Handle<EmoCounter> create() { return make<EmoCounter>(); }
    EmoCounter();

    void up(int amount);
    void down(int amount);
    // Empties it, without saving.
    void reset();

    void showDrinkAttention();
    void hideDrinkAttention();

private:
    Sprite& initFlame();
    Sprite& initDecoIcon();
    void updateCount();
    void upDownEvent(int change);
    void move(int change);
    void setGauge();
    void showEffect();
    void checkShowDeco();
    void replaceShowDeco(bool full);
    // Lifts the gauge above a talk, or lets it down again.
    void updateGzod(bool lifted);
    void drinkAttentionTapped();

    Sprite& frame_;
    Sprite& fill_;
    Sprite& decoration_;
    Button* drinkIcon_ = nullptr;
    TapGuard drinkIconGuard_{*this, 0.5f};
    int emotion_ = 0;
};

}  // namespace game
