// Bonus time's overlay: a ready count behind a white veil, then a countdown while the player shakes the
// device. It removes itself at the end.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class BonusLayer : public QBBaseLayer {
public:
    static Handle<BonusLayer> create() { return make<BonusLayer>(); }
    BonusLayer();

    // Hears true when the ready count is over, and false when the countdown is.
    void addCloseEventListener(std::function<void(bool)> listener) { listener_ = std::move(listener); }
    // With `ready`, begins with the ready count and that stage's bonus music.
    void startCountDown(bool ready, int stage);

private:
    ColourLayer& initBackLayer();
    Sprite& initFlame();
    Sprite& initCounter(int digit, float offset, Slot slot);
    void initText();

    void startBGM(int stage);
    void fadeInBackLayer();
    void countDownAction();
    void endReadyDigit();
    void startShakingTime();
    void tick();
    void startEffect();
    void endEffect();

    // The "flame" is the panel; count S is the ready digit, and count E the countdown's two.
    void setBackOpacity(int opacity) { veil_.setOpacity(opacity); }
    void setFlameVisible(bool visible) { panel_.setVisible(visible); }
    void setFlameH(float y) { panel_.setPosition({canvasCentre().x, y}); }
    void setCountSVisible(bool visible) { readyDigit_.setVisible(visible); }
    void setCountEVisible(bool visible);
    void replaceCountS(int number);
    void replaceCountE(int number);

    ColourLayer& veil_;
    Sprite& panel_;
    Sprite& readyDigit_;
    Sprite& tensDigit_;
    Sprite& unitsDigit_;
    int count_ = 0;
    std::function<void(bool)> listener_;
};

}  // namespace game
