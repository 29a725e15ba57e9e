#include "game/toolkit/QBTimeRecovery.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/KeyValueStore.h"
#include "support/Dates.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Ge;
using ::testing::Gt;
using ::testing::Le;

// The check runs once a second, so what it last said may be a second old.
auto near(int seconds) {
    return AllOf(Ge(seconds - 1), Le(seconds + 1));
}

class RecoveryTimer : public support::EngineTest {
protected:
    RecoveryTimer() {
        timer.initTimer(6);
        timer.addTimerCountListener([this](int seconds) { remaining = seconds; });
        timer.addTimerEventListener([this](int count) { intervals.push_back(count); });
    }

    void startedAgo(int seconds) { store().writeTime("TimeNo6", ClockTime::ofReading(host.now - seconds)); }
    // The game in the background: no frame runs while the clock goes on, or is moved.
    void stayAway(double seconds) {
        engine.setAnimating(false);
        host.now += seconds;
        engine.setAnimating(true);
    }
    // Read again from the store, as at the next launch.
    int remainingAtNextLaunch() {
        timer.setTimer(3600, true);
        return remaining;
    }

    QBTimeRecovery timer;
    int remaining = 0;
    std::vector<int> intervals;
};

TEST_F(RecoveryTimer, ReportsTheIntervalsMissedAtOnceAndLaterOnesSingly) {
    startedAgo(7300);
    timer.setTimer(3600, true);
    EXPECT_EQ(remaining, 3500);
    timer.saveBackEventTime();
    EXPECT_EQ(store().readTime("TimeNo6"), ClockTime::ofReading(host.now - 100));

    wait(5);
    EXPECT_THAT(intervals, ElementsAre(2));
    stayAway(3500);
    wait(1.5);
    EXPECT_THAT(intervals, ElementsAre(2, 1));
}

TEST_F(RecoveryTimer, AStartAheadOfTheClockCountsAsNowAndIsKeptSo) {
    startedAgo(-86400);
    timer.setTimer(3600, true);
    EXPECT_EQ(remaining, 3600);
    EXPECT_EQ(store().readTime("TimeNo6"), ClockTime::ofReading(host.now));
    stayAway(3590);
    wait(1.5);
    EXPECT_THAT(intervals, ElementsAre());
    stayAway(10);
    wait(1.5);
    EXPECT_THAT(intervals, ElementsAre(1));

    store().write("TimeNo6", INT_MIN);
    timer.setTimer(1, true);
    EXPECT_THAT(intervals, ElementsAre(1, INT_MAX));
}

using support::Date;
using support::kDates;

constexpr double kFar = support::kFarChange;

// Half of an hour has been waited; then the clock is moved, two seconds apart each time.
struct ClockMoves {
    const char* name;
    std::vector<double> moves;
    bool away;  // In the background, where the wall clock is all there is.
    int remaining;
    std::vector<int> intervals;
};

const ClockMoves kClockMoves[] = {
    {"Back", {-86400}, false, 1798, {}},
    {"Forward", {86400}, false, 1798, {}},
    {"BackThenForward", {-86400, 86400}, false, 1796, {}},
    {"ForwardThenBack", {86400, -86400}, false, 1796, {}},
    {"ThreeSmallRoundTrips", {3600, -3600, 3600, -3600, 3600, -3600}, false, 1788, {}},
    {"ASecondAtATime", {1, -1, 1, -1, 1}, false, 1790, {}},
    {"FarForward", {kFar}, false, 1798, {}},
    {"FarBackThenForward", {-kFar, kFar}, false, 1796, {}},
    {"FarForwardThenBack", {kFar, -kFar}, false, 1796, {}},
    {"ForwardWhileAway", {86400}, true, 1798, {24}},
    {"FarForwardWhileAway", {kFar}, true, 1398, {611111}},
    {"BackPastTheStartWhileAway", {-3600}, true, 3599, {}},
    {"BackLessWhileAway", {-600}, true, 2398, {}},
};

class ClockMoved : public RecoveryTimer,
                   public ::testing::WithParamInterface<std::tuple<Date, ClockMoves>> {};

INSTANTIATE_TEST_SUITE_P(, ClockMoved,
                         ::testing::Combine(::testing::ValuesIn(kDates), ::testing::ValuesIn(kClockMoves)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_P(ClockMoved, OnlyTimeAwayIsCountedByTheWallClock) {
    const auto& [date, c] = GetParam();
    stayAway(date.seconds - host.now);
    wait(1);
    startedAgo(1800);
    timer.setTimer(3600, true);
    for (const double move : c.moves) {
        if (c.away) {
            stayAway(move);
        } else {
            host.now += move;
        }
        wait(2);
    }
    EXPECT_THAT(remaining, near(c.remaining));
    EXPECT_THAT(intervals, ElementsAreArray(c.intervals));
    EXPECT_THAT(remainingAtNextLaunch(), near(c.remaining));

    // And the wait ends when real time says so, no sooner.
    intervals.clear();
    wait(float(remaining) - 2);
    EXPECT_THAT(intervals, ElementsAre());
    wait(3);
    EXPECT_THAT(intervals, ElementsAre(1));
}

// Stored as ended, a wait stays so at a launch on any clock, and through any change of it.
TEST_F(RecoveryTimer, AnEndedWaitIsEndedAtEveryClockAndNoChangeMovesIt) {
    for (const Date& date : kDates) {
        SCOPED_TRACE(date.name);
        stayAway(date.seconds - host.now);
        wait(1);
        for (const double move : {0.0, kFar, -kFar, 86400.0}) {
            timer.saveTimeDB(ClockTime::longAgo());
            host.now += move;
            wait(1);
            EXPECT_TRUE(store().readTime("TimeNo6").isLongAgo());
            intervals.clear();
            timer.setTimer(14400, true);
            EXPECT_THAT(intervals, ElementsAre(INT_MAX));
            timer.stopTimer();
        }
    }
}

TEST_F(RecoveryTimer, AStoredStartFollowsTheClockThoughItsTimerIsStopped) {
    startedAgo(1800);
    store().write("TimeNo12", int(host.now) - 100);
    timer.setTimer(3600, true);
    timer.stopTimer();
    host.now += 86400 + 1000;
    wait(1);
    QBTimeRecovery other;
    other.initTimer(12);
    other.addTimerCountListener([this](int seconds) { remaining = seconds; });
    other.setTimer(3600, true);
    EXPECT_THAT(remaining, near(3500));
    EXPECT_THAT(remainingAtNextLaunch(), near(1800));
}

// A process stopped, or a machine asleep with the game open, reaches the game as one short frame.
TEST_F(RecoveryTimer, AStalledFrameIsTimeThatReallyPassed) {
    startedAgo(1800);
    timer.setTimer(3600, true);
    host.now += 3600;
    host.sinceStart += 3600;
    engine.advance(0.5f);
    wait(2);
    EXPECT_THAT(intervals, ElementsAre(1));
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
