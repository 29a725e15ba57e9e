// The experience gauge. It turns eaten food into the stage's experience and, once the food has been seen to
// arrive, posts CUSTOM_EVENT_EXP_COUNTER_UP_END with the GaugeMark that the meal reached.
#pragma once

#include "game/Prelude.h"
#include "game/main/gauges/GaugeRules.h"

namespace game {

class ExpCounter : public Layer {
public:
    static Handle<ExpCounter> create() { return make<ExpCounter>(); }
    ExpCounter();

    // Starts the saved stage from nothing.
    void reset();

private:
    Sprite& initGauge();
    void initMemori();
    void getDBInfo();
    void setSE();
    void updateCount();
    void setGauge(int experience);
    void showEffect();

    void addExp();
    void addExpSp();
    void checkAddExpEvent(bool special);
    void unlockNextStageStory();
    void refuseFoodBriefly();
    void storeMeal(int amount);
    void countUp(Meal meal, bool special);

    Sprite& frame_;
    Sprite& fill_;
    int stage_ = 1;
    int maximum_ = 0;
    int perFood_ = 0;
    int perSpecialFood_ = 0;
    int experience_ = 0;  // Runs ahead of what is drawn and stored.
    int stored_ = 0;      // What the save holds.
    bool accepting_ = true;
    std::string eatSound_;
};

}  // namespace game
