/*
 * Plays touches into a running scene and checks how buttons, scroll views, page views and web
 * views answer. A drag is a press, one move per frame and a lift, so its frame count sets the
 * speed and decides whether it ends as a slow drag or a flick. Buttons made by addButton share one
 * count of completed taps, while waits let glides and page turns run on.
 */
#include <gmock/gmock.h>

#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/WebView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Widgets : public support::EngineTest {
protected:
    // The button reaches 50 units to each side of its position.
    Button& addButton(Node& parent, Vec2 position) {
        Button& button = parent.add(Button::create({.normal = {.size = {100, 100}}}));
        button.setPosition(position);
        button.setTouchListener([this](TouchPhase phase) { taps += phase == TouchPhase::Ended; });
        return button;
    }

    // The last move lands exactly on the end point. Resting there before the lift lets the speed
    // die away, so no glide follows.
    void drag(Vec2 from, Vec2 to, int frames, float restBeforeLifting = 0) {
        down(from);
        for (int i = 1; i <= frames; ++i) {
            move(lerp(from, to, float(i) / float(frames)));
            wait(kFrame);
        }
        wait(restBeforeLifting);
        up(to);
    }

    int taps = 0;
};

TEST_F(Widgets, AButtonActsOnlyIfTheFingerLiftsOnItWhileItIsEnabledAndShown) {
    Node& parent = scene.add(Node::create());
    Button& button = addButton(parent, {200, 200});
    // Lifts 50 units past the button's edge; the next drag presses outside and lifts on it.
    // Neither is a tap.
    drag({200, 200}, {300, 200}, 2);
    drag({300, 200}, {200, 200}, 2);
    down({200, 200});
    button.setEnabled(false);
    up({200, 200});
    button.setEnabled(true);
    parent.setVisible(false);
    tap(button);
    EXPECT_EQ(taps, 0);

    parent.setVisible(true);
    button.setPressedScale(0.5f);
    // At half scale the pressed button reaches only to 225, but a lift at 245 still counts, as the
    // touch area does not shrink with it.
    tap({245, 245});
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, AButtonMayRemoveThePopupThatItIsOn) {
    Node& popup = scene.add(Node::create());
    Button& button = addButton(popup, {200, 200});
    // The listener removes its own button and then replaces itself while running. Both must stay
    // alive until it returns, because it still uses its captures afterwards.
    button.setTouchListener([&](TouchPhase phase) {
        if (phase != TouchPhase::Ended) return;
        popup.removeFromParent();
        button.setTouchListener({});
        taps += int(popup.children().size());
    });
    tap({200, 200});
    tap({200, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, AScrollViewPassesTapsInItsWindowAndTakesDragsForItself) {
    ScrollView& view = scene.add(ScrollView::create({400, 400}));
    view.setPosition({0, 400});
    view.setContentHeight(2000);
    // The content hangs from the window's top edge at 800, so height 1800 of 2000 appears at 600.
    // Height 1400 would appear at 200, below the window's lower edge at 400.
    Button& inWindow = addButton(view.content(), {200, 1800});
    Button& belowWindow = addButton(view.content(), {200, 1400});

    tap(belowWindow);
    drag({200, 600}, {200, 605}, 2);  // A wobble is still a tap.
    EXPECT_EQ(taps, 1);
    // The half-second rest prevents a glide, so the view scrolls by exactly the finger's 100.
    drag({200, 600}, {200, 700}, 10, 0.5f);
    wait(1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(inWindow.isHighlighted());
    EXPECT_NEAR(view.scrolled(), 100, 0.1);
}

TEST_F(Widgets, AFlickedScrollViewGlidesOnCanBeCaughtAndStopsAtItsEnd) {
    ScrollView& view = scene.add(ScrollView::create({400, 400}));
    view.setContentHeight(1000);
    drag({200, 100}, {200, 250}, 5);
    wait(0.1f);
    tap({200, 200});
    const float caughtAt = view.scrolled();
    wait(1);
    // The finger moved only 150, so the rest came from gliding.
    EXPECT_GT(caughtAt, 200);
    EXPECT_EQ(view.scrolled(), caughtAt);

    drag({200, 100}, {200, 300}, 3);
    wait(3);
    // The end is the content height less the window, 1000 - 400.
    EXPECT_EQ(view.scrolled(), 600);
}

TEST_F(Widgets, PagesTurnAfterALongDragOrAFlickAndAlwaysSettle) {
    PageView& view = scene.add(PageView::create({700, 700}));
    for (int i = 0; i < 3; ++i) view.addPage();
    view.setTurnThreshold(160);
    std::vector<int> settledOn;
    view.setSettledListener([&] { settledOn.push_back(view.currentPage()); });

    const struct {
        float distance;
        int frames;
    } drags[] = {{200, 60}, {-150, 60}, {-170, 60}, {-80, 3}, {-300, 3}, {170, 60}};
    for (const auto& [distance, frames] : drags) {
        drag({350, 350}, {350 + distance, 350}, frames);
        wait(0.6f);
    }
    // In order: no page lies before the first; 150 is under the threshold of 160; 170 turns; a
    // quick 80 turns as a flick; no page follows the last; 170 turns back. The listener is told
    // even when the page stays the same.
    EXPECT_THAT(settledOn, ::testing::ElementsAre(0, 0, 1, 2, 2, 1));
    EXPECT_EQ(view.content().position().x, -700);
}

TEST_F(Widgets, ATapOnTurningPagesLetsThemFinishTheirTurn) {
    PageView& view = scene.add(PageView::create({700, 700}));
    for (int i = 0; i < 3; ++i) view.addPage();
    view.setTurnThreshold(160);
    view.scrollToPage(1);
    // Three frames in, the turn is still under way when the tap lands.
    wait(3 * kFrame);
    tap({350, 350});
    wait(1);
    EXPECT_EQ(view.currentPage(), 1);
}

TEST_F(Widgets, AWebViewOnAHostWithoutOneReportsAFailedLoadAFrameLater) {
    std::string failed;
    scene.add(WebView::create({100, 100}, {.failed = [&](const std::string& url) { failed = url; }}))
        .load("https://example.com", true);
    // The failure must not arrive inside the call to load, only on the next frame.
    EXPECT_EQ(failed, "");
    wait(kFrame);
    EXPECT_EQ(failed, "https://example.com");
}

}  // namespace
}  // namespace engine
