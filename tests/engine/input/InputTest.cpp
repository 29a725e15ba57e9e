/*
 * Sends touches, accelerometer readings and events into the engine and records in one string who
 * heard them, so that a single comparison checks both the order and the absence of calls. Many
 * handlers remove nodes or add listeners while they run, since delivery has to cope with its own
 * list changing.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

class Input : public support::EngineTest {
protected:
    // Notes its letter in capitals when a touch begins, and in lower case when that ends.
    Node& listener(Node& parent, char letter, int z, bool swallows) {
        Node& node = parent.add(Node::create(), z);
        // The comma lets the handler note its letter and still return true, which claims the
        // touch.
        node.listenToTouches({.began = [=, this](Vec2) { return heard += char(std::toupper(letter)), true; },
                              .ended = [=, this](Vec2) { heard += letter; },
                              .cancelled = [this] { heard += '!'; },
                              .swallows = swallows});
        return node;
    }

    const Vec2 somewhere{10, 10};
    std::string heard;
};

TEST_F(Input, ATouchGoesFrontToBackUntilItIsSwallowedEvenByAHiddenNode) {
    Node& lifted = listener(scene, 'a', 0, false);
    listener(scene, 'x', 0, true);
    Node& parent = listener(scene, 'd', 1, true);
    listener(parent, 'y', -1, true);
    listener(parent, 'c', 0, false);
    listener(parent, 'b', 0, false);
    // Being lifted puts a first; then come d's children, the later b before c, and d itself. There
    // the touch is swallowed, so y behind d and x behind them both hear nothing.
    lifted.setGlobalZ(1);
    parent.setVisible(false);
    tap(somewhere);
    EXPECT_EQ(heard, "ABCDabcd");
}

TEST_F(Input, AListenerMayRemoveItselfAndThoseBehindIt) {
    Node& behind = listener(scene, 'a', 0, false);
    Node& front = scene.add(Node::create(), 1);
    // The text is too long to be stored inside the string object, so reading it after the removals
    // shows whether the handler outlives its node.
    front.listenToTouches({.began =
                               [&, text = std::string(100, 'x')](Vec2) {
                                   front.stopListeningToTouches();
                                   front.removeFromParent();
                                   behind.removeFromParent();
                                   return text.size() == 100;
                               },
                           .ended = [&](Vec2) { heard += "late"; },
                           .swallows = false});
    const std::size_t nodes = Node::liveCount();
    tap(somewhere);
    // Neither the end of the touch nor the listener behind is called once their nodes are gone.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Node::liveCount(), nodes - 2);
}

TEST_F(Input, ASecondFingerTheBackgroundOrAChangeOfSceneCancelsATouch) {
    listener(scene, 'a', 0, true);
    down(somewhere);
    // A second finger cancels the first touch and then begins one of its own, hence the second A.
    down(somewhere);
    engine.enterBackground();
    engine.enterForeground();
    // The touch was cancelled on entering the background, so lifting the finger adds nothing.
    up(somewhere);
    down(somewhere);
    engine.scenes().push(Scene::create(), 0.5f);
    wait(kFrame);
    // The new scene is still fading in, and the old one hears no more taps.
    tap(somewhere);
    EXPECT_EQ(heard, "A!A!A!");
}

TEST_F(Input, ReadingsArriveOnlyWhileTheAccelerometerIsOn) {
    scene.listenToAcceleration([&](const Acceleration&) { heard += 'g'; });
    engine.accelerate({2, 0, 0});
    engine.setAccelerometerEnabled(true);
    engine.accelerate({2, 0, 0});
    EXPECT_EQ(heard, "g");
}

TEST_F(Input, EventsArriveInOrderAndListenersMayComeAndGoMeanwhile) {
    Node& first = scene.add(Node::create());
    Node& second = scene.add(Node::create());
    const auto outsideAnyScene = Node::create();
    first.listen("e", [&, text = std::string(100, 'a')](const Value& payload) {
        first.removeFromParent();
        second.removeFromParent();
        // So many additions are likely to make a list of listeners grow while it is being walked
        // through.
        for (int i = 0; i < 100; ++i) scene.listen("e", [] {});
        scene.listen("e", [&] { heard += 'd'; });
        // An event posted by a handler is delivered in full before the handler goes on.
        post("e");
        heard += text.substr(0, 1) + payload.asText();
    });
    second.listen("e", [&] { heard += 'b'; });
    outsideAnyScene->listen("e", [&] { heard += 'c'; });
    post("e", 7);
    // The inner event reaches c and the new d, then the handler adds a and its own payload 7. The
    // outer event goes on to c alone: b has been removed, and d came too late for it.
    EXPECT_EQ(heard, "cda7c");
}

}  // namespace
}  // namespace engine
