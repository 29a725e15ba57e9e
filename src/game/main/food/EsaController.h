// Owns the normal food: a pool of items made in advance, the timer that drops them, and the saved count from
// which the floor is laid again after time away.
#pragma once

#include "game/main/food/Esa.h"

namespace game {

class EsaController : public Layer {
public:
    static Handle<EsaController> create() { return make<EsaController>(); }
    EsaController();
    void init(int stage);

    // Items take the new stage's picture when they next fall.
    void updateStage(int stage) { stage_ = stage; }

    void startFallTimer();
    void stopFallTimer();
    // Drops one item, however many are out already.
    void fall(bool bonus);
    // Sends the first lying item under the point into the gauge. False when there is none.
    bool tapEsa(Vec2 point) { return checkTapAndRise(point); }

    void saveDB();

private:
    void initEsa();
    Esa& createEsa();
    void esaTime();
    bool checkTapAndRise(Vec2 point);
    void setCount(int count);
    void countIn();
    void spendTimeWhileFull();

    void checkReshowEsa();
    void checkTimerShowEsa();
    void setReshowEsa();

    std::vector<Esa*> pool_;
    int stage_ = 1;
    int count_ = 0;      // Lying on the floor, or on their way down.
    int uncounted_ = 0;  // Eaten, and not yet counted by the gauge.
};

}  // namespace game
