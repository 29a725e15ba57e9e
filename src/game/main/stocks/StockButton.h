// A stock's button on the bottom bar: a badge with the count and, while the stock is not full, a balloon that
// counts down to the next one. It owns the timer that brings them back, also while the game is closed.
#pragma once

#include "game/main/stocks/StockRules.h"
#include "game/toolkit/QBTimeRecovery.h"
#include "game/toolkit/Taps.h"

namespace game {

class StockButton : public Layer {
public:
    virtual void setMenuEnabled(bool on) { button_.setEnabled(on); }
    virtual void allRecover();
    // The badge alone: nothing is saved.
    void setCounter(int count);

    void showTime() { balloon_.setVisible(true); }
    void hideTime() { balloon_.setVisible(false); }
    void setTime(int seconds);
    void startTimer();
    void stopTimer() { timer_.stopTimer(); }

protected:
    StockButton(const StockRules& rules, Handle<Button> button, int buttonZ);

    void initCounter() { setCounter(rules_.count()); }
    // False when there was none to spend.
    bool spendOne();
    int secondsToNext() const { return timer_.getRemainSec(); }
    Button& button() const { return button_; }
    Sprite& badge() const { return badge_; }
    TapGuard& tapGuard() { return guard_; }
    void startCounterAction();
    void stopCounterAction();

private:
    Sprite& initTime();
    void initTimer();
    // As at a launch: counts afresh from the stored start, and gives at once whatever has come back. Also on
    // coming back from the background, so that the first tap meets the stock as it now is.
    void catchUp();
    void timerCountCallback(int remaining) { setTime(remaining); }
    void timerEventCallback(int intervals);
    void allRecoverEvent() { allRecover(); }
    void saveCount(int count);

    const StockRules& rules_;
    Button& button_;
    Sprite& badge_;
    Sprite& balloon_;
    Label& countdown_;
    TapGuard guard_;
    QBTimeRecovery timer_;
};

}  // namespace game
