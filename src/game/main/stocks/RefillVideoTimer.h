// The four hours between two refills of a stock by video. Its first report comes a second after it starts.
#pragma once

#include "game/main/stocks/StockRules.h"
#include "game/toolkit/QBTimeRecovery.h"

namespace game {

class RefillController;

class RefillVideoTimer : public Layer {
public:
    // The controller hears of the time left and of the end. It must hold this timer.
    void init(RefillController& controller) { controller_ = &controller; }

    // Starts the wait afresh.
    void setTimer();
    // Goes on from the stored start.
    void startTimer();
    void stopTimer();

protected:
    explicit RefillVideoTimer(const StockRules& rules);

private:
    void timerCountCallback(int remaining);
    void timerEventCallback();
    // Back from the background, a wait that was running may have ended meanwhile: the offer knows at once.
    void catchUp();

    int waitSeconds_;
    bool running_ = false;
    QBTimeRecovery timer_;
    RefillController* controller_ = nullptr;
};

class ExpLRecoverTimer : public RefillVideoTimer {
public:
    static Handle<ExpLRecoverTimer> create() { return make<ExpLRecoverTimer>(); }
    ExpLRecoverTimer() : RefillVideoTimer(kSpecialFoodStock) {}
};

class TalkCountMovieRecoverTimer : public RefillVideoTimer {
public:
    static Handle<TalkCountMovieRecoverTimer> create() { return make<TalkCountMovieRecoverTimer>(); }
    TalkCountMovieRecoverTimer() : RefillVideoTimer(kTalkStock) {}
};

}  // namespace game
