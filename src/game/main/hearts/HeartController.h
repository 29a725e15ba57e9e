// Owns the main screen's hearts: those that stroking brings out, and the two flocks that show a drink's
// effect. All are made once and used again and again.
#pragma once

#include "game/main/hearts/Heart.h"

namespace game {

class HeartController : public Layer {
public:
    static Handle<HeartController> create() { return make<HeartController>(); }
    HeartController();

    // Sends the first resting heart under the point into the gauge. False when there is none.
    bool tapHeart(Vec2 point) { return checkTapAndRise(point); }

private:
    using Hearts = std::vector<Heart*>;

    void initHeart();
    Heart& createHeart(bool like);
    void initLeft();
    void setSE() { touchSound_ = "se_esa_touch.mp3"; }
    void repleceLeft() { left_ = !left_; }

    void pop();
    bool checkTapAndRise(Vec2 point);
    void popRiseEffectHigh(bool like);
    void popRiseEffectLow(bool like);
    const Hearts& effectHearts(bool like) const { return like ? likeEffect_ : hateEffect_; }

    Hearts normal_;
    Hearts likeEffect_;
    Hearts hateEffect_;
    std::string touchSound_;  // Not played at present: the gauge has a sound for the heart's arrival.
    bool left_ = false;       // The side that the last normal heart took.
};

}  // namespace game
