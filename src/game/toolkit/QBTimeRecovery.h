// A numbered wall-clock timer that keeps counting while the game is closed. Once a second it tells its owner
// how much of the current interval is left, and how many whole intervals have newly passed.
#pragma once

#include "game/Prelude.h"

namespace game {

// Lives outside the scene, as a member of its owner.
class QBTimeRecovery : public Node {
public:
    using Listener = std::function<void(int)>;

    QBTimeRecovery();

    // While the game runs, moving the wall clock gives no time and takes none: every stored start, whether
    // its timer runs or not, moves with the clock. Done at launch, so that it holds before any timer is made.
    static void keepStartsOnTheClock();

    void initTimer(int number);
    // Hears the seconds left, whenever they change.
    void addTimerCountListener(Listener listener) { countListener_ = std::move(listener); }
    // Hears how many intervals have passed since it last heard.
    void addTimerEventListener(Listener listener) { eventListener_ = std::move(listener); }

    // Counts from the stored start. Without `checkNow`, the first report comes in a second.
    void setTimer(int intervalSeconds, bool checkNow);
    void stopTimer();

    int getRemainSec() const;
    // When the interval now running began.
    ClockTime getBackEventSec() const;

    // A stored start takes effect at the next setTimer.
    void saveNowTime() { saveTimeDB(getNowTime()); }
    void saveBackEventTime() { saveTimeDB(getBackEventSec()); }
    void saveTimeDB(ClockTime time);
    ClockTime loadTimeDB() const;
    bool isInitialize() const;

    static ClockTime getNowTime() { return ClockTime::now(); }

private:
    void check();
    // A start later than now counts as now, so that no wait is ever longer than its interval.
    long long elapsed() const { return std::max(0LL, getNowTime().since(start_)); }
    std::string key() const;

    int number_ = 0;
    ClockTime start_ = ClockTime::longAgo();  // Moves with the clock, like the stored one.
    int interval_ = 1;
    std::optional<int> lastRemaining_;
    long long reported_ = 0;
    Listener countListener_;
    Listener eventListener_;
};

}  // namespace game
