// The special food's button. A tap spends one, and sets the reminder for when all will be back.
#pragma once

#include "game/main/stocks/StockButton.h"

namespace game {

class ExpLargeButton : public StockButton {
public:
    static Handle<ExpLargeButton> create() { return make<ExpLargeButton>(); }
    ExpLargeButton();

    // False when there was none to spend.
    bool useSpFood();
    void allRecover() override;

    // The badge, in this stock's own words.
    void initSpFoodNum() { initCounter(); }
    void setSpFoodNum(int count) { setCounter(count); }
    void startSpFoodAction() { startCounterAction(); }
    void stopSpFoodAction() { stopCounterAction(); }
};

}  // namespace game
