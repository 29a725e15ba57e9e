#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct WatchedScene : Scene {
    void finishedEntering() override { ++entries; }
    int entries = 0;
};

using Scenes = support::EngineTest;

TEST_F(Scenes, APushedOverSceneIsPausedAndResumesWhenPoppedBackTo) {
    scene.run(moveBy(10, {10, 0}));
    const auto top = make<WatchedScene>();
    scenes().push(top, 0.5f);
    wait(0.25f);
    EXPECT_NEAR(scenes().darkness(), 1, 0.01);
    EXPECT_EQ(top->entries, 0);
    wait(0.25f);
    EXPECT_EQ(top->entries, 1);
    EXPECT_EQ(scenes().previous(), &scene);

    const Vec2 paused = scene.position();
    wait(3);
    EXPECT_EQ(scene.position(), paused);

    scenes().popBack(0.5f);
    wait(1);
    EXPECT_EQ(scenes().running(), &scene);
    EXPECT_GT(scene.position().x, paused.x);
    EXPECT_FALSE(top->isRunning());

    scenes().popBack();  // There is nothing below.
    wait(kFrame);
    EXPECT_EQ(scenes().running(), &scene);
}

TEST_F(Scenes, AReplacedSceneIsDestroyedWhenItsFadeEndsAndChangesQueueUp) {
    auto first = Scene::create();
    const WeakHandle<Scene> watched = first;
    const auto second = Scene::create();
    scenes().replace(std::move(first), 0.5f);
    scenes().replace(second, 0.5f);
    wait(1 - kFrame);
    EXPECT_FALSE(watched.expired());
    wait(kFrame);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(scenes().running(), second.get());
    EXPECT_EQ(scenes().depth(), 1);
}

TEST_F(Scenes, NoTimePassesInTheBackgroundNorInTheFirstFrameAfterIt) {
    scene.run(moveBy(10, {10, 0}));
    engine.setAnimating(false);
    wait(1);
    engine.setAnimating(true);
    engine.advance(5);
    EXPECT_EQ(scene.position().x, 0);
    engine.advance(5);
    EXPECT_EQ(scene.position().x, 5);
}

TEST_F(Scenes, OnlyAWallClockMovedBeyondTheUptimeIsAChangeOfTheClock) {
    std::vector<long long> moves;
    const Subscription heard = engine.events().subscribe(
        Engine::kClockMoved, [&](const Value& seconds) { moves.push_back(seconds.asWhole()); });
    store().followClockUnder("Start");
    store().writeTime("StartOfAWait", ClockTime::at(1000));
    store().writeTime("StartEnded", ClockTime::longAgo());
    store().write("Other", 1000);
    wait(10);
    EXPECT_THAT(moves, testing::IsEmpty());

    host.now -= 86400;
    wait(1);
    host.now += 3600;
    wait(1);
    EXPECT_THAT(moves, testing::ElementsAre(-86400, 3600));
    // Before 1970 on the way, and back where it was when the change is undone.
    EXPECT_EQ(store().readTime("StartOfAWait"), ClockTime::at(1000 - 82800));
    host.now += 82800;
    wait(1);
    EXPECT_EQ(store().readTime("StartOfAWait"), ClockTime::at(1000));
    EXPECT_TRUE(store().readTime("StartEnded").isLongAgo());
    EXPECT_EQ(store().read("Other"), 1000);

    // Past what 32 bits hold, told and kept whole.
    moves.clear();
    host.now += 2'200'000'000;
    wait(1);
    EXPECT_THAT(moves, testing::ElementsAre(2'200'000'000));
    EXPECT_EQ(store().readTime("StartOfAWait"), ClockTime::at(2'200'001'000));

    // A long frame, or a machine asleep, moves both clocks alike; in the background only the wall clock
    // counts.
    moves.clear();
    host.now += 5000;
    host.sinceStart += 5000;
    engine.advance(0.5f);
    engine.setAnimating(false);
    host.now -= 600;
    engine.setAnimating(true);
    wait(1);
    EXPECT_THAT(moves, testing::IsEmpty());
}

TEST_F(Scenes, WorkFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    std::thread::id ranOn;
    std::jthread([&] { Engine::handOver([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    wait(kFrame);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A host stopping the engine runs what was handed over before it closed; a call from another thread after
// that returns, refused, only once the stop is over, and a call from the stopping thread itself at once.
TEST_F(Scenes, WorkHandedOverAfterAStopClosedIsRefusedOnlyOnceTheStopIsOver) {
    int ran = 0;
    Engine::handOver([&] { ++ran; });
    EXPECT_FALSE(engine.stopTakingWork());
    engine.runHandedOver();
    EXPECT_EQ(ran, 1);

    std::optional<Stopping> stopping = engine.stopTakingWork();
    ASSERT_TRUE(stopping);
    EXPECT_FALSE(Engine::handOver([&] { ++ran; }));
    std::atomic<bool> returned = false;
    std::jthread late([&] {
        EXPECT_FALSE(Engine::handOver([&] { ++ran; }));
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned);
    stopping.reset();
    late.join();
    EXPECT_TRUE(returned);
    engine.runHandedOver();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
