#include "game/toolkit/QBTimeRecovery.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

class RecoveryTimer : public support::EngineTest {
protected:
    RecoveryTimer() {
        timer.initTimer(6);
        timer.addTimerCountListener([this](int seconds) { remaining = seconds; });
        timer.addTimerEventListener([this](int count) { intervals.push_back(count); });
    }

    void startedAgo(int seconds) { store().write("TimeNo6", int(host.now) - seconds); }

    QBTimeRecovery timer;
    int remaining = 0;
    std::vector<int> intervals;
};

TEST_F(RecoveryTimer, ReportsTheIntervalsMissedAtOnceAndLaterOnesSingly) {
    startedAgo(7300);
    timer.setTimer(3600, true);
    EXPECT_EQ(remaining, 3500);
    timer.saveBackEventTime();
    EXPECT_EQ(store().read("TimeNo6"), int(host.now) - 100);

    wait(5);
    EXPECT_THAT(intervals, ElementsAre(2));
    host.now += 3500;
    wait(1);
    EXPECT_THAT(intervals, ElementsAre(2, 1));
}

TEST_F(RecoveryTimer, AStartAheadOfTheClockCountsAsNowAndIsKeptSo) {
    startedAgo(-86400);
    timer.setTimer(3600, true);
    EXPECT_EQ(remaining, 3600);
    EXPECT_EQ(store().read("TimeNo6"), int(host.now));
    host.now += 3590;
    wait(1.5);
    EXPECT_THAT(intervals, ElementsAre());
    host.now += 10;
    wait(1);
    EXPECT_THAT(intervals, ElementsAre(1));

    store().write("TimeNo6", INT_MIN);
    timer.setTimer(1, true);
    EXPECT_THAT(intervals, ElementsAre(1, INT_MAX));
}

TEST_F(RecoveryTimer, AClockSetBackWhileItRunsNeitherLengthensNorShortensTheWait) {
    for (const int back : {60, 3600 + 60, 86400}) {
        SCOPED_TRACE(back);
        intervals.clear();
        startedAgo(3000);
        timer.setTimer(3600, true);
        host.now -= back;
        wait(1.5);
        EXPECT_THAT(remaining, AllOf(Ge(599), Le(600)));
        EXPECT_THAT(intervals, ElementsAre());
        host.now += 600;
        wait(1);
        EXPECT_THAT(intervals, ElementsAre(1));
        // The stored start moved with the clock, so the next launch counts the same.
        timer.setTimer(3600, true);
        EXPECT_THAT(remaining, AllOf(Ge(3590), Le(3600)));
        EXPECT_THAT(intervals, ElementsAre(1, 1));
    }
}

TEST_F(RecoveryTimer, StaysStoppedWhenItsListenerStopsItInTheFirstCheck) {
    timer.addTimerEventListener([this](int count) {
        intervals.push_back(count);
        timer.stopTimer();
    });
    startedAgo(10);
    timer.setTimer(10, true);
    wait(30);
    EXPECT_THAT(intervals, ElementsAre(1));
}

}  // namespace
}  // namespace game
