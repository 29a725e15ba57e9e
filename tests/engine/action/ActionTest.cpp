/*
 * Checks how actions and schedules on a node spend time, and what becomes of them when they are
 * stopped, replaced or removed. A test runs actions on a node, lets time pass with wait, then
 * reads the node's position or the notes that callbacks left. Since notes keeps the order of the
 * calls, one comparison shows which callbacks ran, how often and in what sequence.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Actions : public support::EngineTest {
protected:
    Action note(int number) {
        return call([this, number] { notes.push_back(number); });
    }

    Node& node = scene.add(Node::create());
    std::vector<int> notes;
};

TEST_F(Actions, AChainOfStepsShorterThanAFrameDoesNotDrift) {
    // Each round takes 0.01 seconds, so 300 of them last 3. Time left over from one step has to
    // pass into the next; if it were dropped, the note would come late.
    node.run(sequence(repeat(sequence(delay(0.007f), moveBy(0.003f, {1, 0})), 300), note(1)));
    wait(3 - kFrame);
    EXPECT_THAT(notes, ElementsAre());
    wait(kFrame);
    EXPECT_THAT(notes, ElementsAre(1));
    EXPECT_FLOAT_EQ(node.position().x, 300);
}

TEST_F(Actions, EachCurveHasItsShapeHalfWayAndEndsExactlyOnTarget) {
    const Vec2 target{100.1f, 0};
    // Half-way values follow from the curves: easing out at rate 2 gives 100.1 * sqrt(0.5) =
    // 70.78, and the bounce gives 100.1 * 0.765625 = 76.64.
    const std::pair<Action, Vec2> cases[] = {
        {moveTo(1, target), {50.05f, 0}},
        {jumpTo(1, target, 40), {50.05f, 40}},
        {easeOut(moveTo(1, target), 2), {70.78f, 0}},
        {bounceOut(moveTo(1, target)), {76.64f, 0}},
        {together(delay(0.2f), moveTo(1, target)), {50.05f, 0}},
    };
    for (const auto& [action, halfWay] : cases) {
        node.setPosition({});
        node.run(action);
        wait(0.5f);
        EXPECT_NEAR((node.position() - halfWay).length(), 0, 0.01);
        wait(0.5f);
        // Exact on purpose: the end must be the target itself, not a sum of rounded steps.
        EXPECT_EQ(node.position(), target);
    }
}

TEST_F(Actions, AStoredActionRunsAgainAndCanBeStoppedAlone) {
    const Action stored = sequence(delay(0.5f), note(1));
    node.run(stored);
    wait(0.5f);
    node.run(stored);
    wait(0.5f);
    node.run(stored);
    node.run(sequence(delay(0.5f), note(2)));
    // Stops only the third run of the stored action; the other sequence, started at the same
    // moment, still leaves its 2.
    node.stop(stored);
    wait(0.5f);
    EXPECT_THAT(notes, ElementsAre(1, 1, 2));
}

TEST_F(Actions, WaitWhileTheirNodeIsNotRunning) {
    const auto outside = Node::create();
    outside->run(sequence(delay(1), note(1)));
    wait(2);
    outside->startRunning();
    // Half of the delay passes here and half after the second start. The waits in between must not
    // count.
    wait(0.5f);
    outside->stopRunning();
    wait(2);
    EXPECT_THAT(notes, ElementsAre());
    outside->startRunning();
    wait(0.5f);
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Actions, SchedulesReplaceByNameAndOutliveStopActions) {
    node.scheduleEvery("tick", 0.25f, [&] { notes.push_back(1); });
    node.scheduleEvery("tick", 0.5f, [&] { notes.push_back(2); });
    node.stopActions();
    wait(1);
    engine.advance(10);  // One long frame is one call, not twenty.
    node.cancelSchedule("tick");
    wait(1);
    EXPECT_THAT(notes, ElementsAre(2, 2, 2));
}

TEST_F(Actions, ACallbackMayStopOrRemoveWhatIsCallingIt) {
    const std::function<void(Node&)> ways[] = {
        [](Node& self) { self.stopActions(); },
        [](Node& self) { self.removeFromParent(); },
        [](Node& self) { self.parent()->removeFromParent(); },
    };
    for (const auto& way : ways) {
        Node& self = scene.add(Node::create()).add(Node::create());
        // The captured string is read after the node or its action has been dropped, so the
        // closure must stay alive until the call returns. Neither note may follow.
        self.run(forever(sequence(call([&, text = std::string(100, 'x')] {
                                      way(self);
                                      self.setRotation(1);
                                      notes.push_back(int(text.size()));
                                  }),
                                  note(1))));
        self.run(note(2));
        wait(0.1f);
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre(100));
    }
}

TEST_F(Actions, OneStartedDuringAFrameGetsNoneOfThatFramesTime) {
    Node& later = scene.add(Node::create());
    node.run(call([&] { later.run(moveTo(2 * kFrame, {10, 0})); }));
    later.run(delay(1));
    wait(kFrame);
    // Had the new move been given this frame's time, it would already be half way, at 5.
    EXPECT_EQ(later.position().x, 0);
}

TEST_F(Actions, AnEndlessActionThatTakesNoTimeRunsOnceAFrame) {
    // Repeating without a limit inside one frame would never end, so each frame allows one round.
    node.run(forever(note(1)));
    wait(2 * kFrame);
    EXPECT_THAT(notes, ElementsAre(1, 1));
}

}  // namespace
}  // namespace engine
