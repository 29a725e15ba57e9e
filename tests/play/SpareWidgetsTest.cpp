// The toolkit's widgets that no screen uses yet, tried out on a blank page with the real pictures.
#include "engine/widget/ScrollView.h"
#include "game/toolkit/Screens.h"
#include "game/toolkit/widgets/QBButtonOnScrollView.h"
#include "game/toolkit/widgets/QBMsgbox.h"
#include "game/toolkit/widgets/QBRenshaButton.h"
#include "game/toolkit/widgets/QBTextScroller.h"
#include "game/toolkit/widgets/QBToggleButton.h"
#include "play/Journey.h"

namespace play {
namespace {

using namespace game;
using testing::ElementsAre;
using Type = QBMsgbox::Type;

// Tries each widget on a plain grey scene pushed over the title, so the looks used to find buttons
// and text match only what the test itself put there. A test adds its widget to scene() or opens a
// box through openBox(), drives it with touches and waits, then reads back positions, tints, flags
// or the values its listeners heard.
class SpareWidgets : public Journey {
protected:
    SpareWidgets() {
        launch();
        waitUntil(ofClass("TitleLayer"));
        scenes().push(Scene::holding(ColourLayer::create(kGrey)));
        wait(0.1s);
    }

    QBMsgbox& openBox(Type type, std::string title, std::string message,
                      const std::vector<std::string>& labels = {}) {
        auto box = QBMsgbox::create();
        // The type, words and labels are set before the box is opened. Types that bring their own
        // words, such as NoYes, are given no labels.
        box->init(type, std::move(title), std::move(message), 1, labels);
        QBMsgbox& opened = openPopup(scene(), box, {});
        // Gives the box time to open before positions are read or buttons tapped.
        wait(0.5s);
        return opened;
    }
    Rect boxOf(const Look& look) { return find(look).boxOnCanvas(); }
};

TEST_F(SpareWidgets, AMessageBoxTellsWhichButtonWasTappedAndThenCloses) {
    struct Row {
        Type type;
        std::vector<std::string> given;
        std::vector<std::string> shown;
        std::string bold;
        // Where find(anyButton()) lands, which is the last button. For one, two and three stacked
        // buttons its height is 46, 137 and 228: 91 more for each.
        Vec2 lastButton;
    };
    const Row rows[] = {
        {Type::NoYesJapanese, {}, {"いいえ", "はい"}, "はい", {405, 46}},
        {Type::NoYes, {}, {"No", "Yes"}, "Yes", {405, 46}},
        {Type::CancelOk, {}, {"Cancel", "OK"}, "OK", {405, 46}},
        {Type::TwoSideBySide, {"A", "B"}, {"A", "B"}, "A", {405, 46}},
        {Type::TwoStacked, {"A", "B"}, {"A", "B"}, "A", {270, 137}},
        {Type::ThreeStacked, {"A", "B", "C"}, {"A", "B", "C"}, "A", {270, 228}},
        {Type::One, {"A"}, {"A"}, "A", {270, 46}},
        {Type::Ok, {}, {"OK"}, "OK", {270, 46}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // Both listeners write to this one list, so it also proves their order: the button's
        // number, counted from 1, then the close code. ThreeStacked must give 3, then 1.
        std::vector<int> heard;
        QBMsgbox& box = openBox(row.type, "Title", "Message", row.given);
        box.addTouchEventListener([&](int button) { heard.push_back(button); });
        box.addCloseEventListener([&](int code) { heard.push_back(code); });

        std::vector<std::string> shown;
        for (const Node* node : all(anyButton())) {
            const Label& title = *static_cast<const Button*>(node)->title();
            shown.push_back(title.text());
            // Compares two conditions, so the named label must be bold and the others must not be.
            EXPECT_EQ(title.style().font.ends_with("Bold"), title.text() == row.bold);
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(find(anyButton()).position(), row.lastButton);

        tap(anyButton());
        EXPECT_THAT(heard, ElementsAre(row.shown.size(), 1));
        EXPECT_FALSE(sees(ofClass("QBMsgbox")));
    }
}

TEST_F(SpareWidgets, AMessageBoxGrowsAroundALongMessage) {
    const std::string message =
        "A star has fallen through the dome and is asleep in your teacup. What will you do?";
    const QBMsgbox& box =
        openBox(Type::ThreeStacked, "Good evening", message, {"Wake it", "Wait", "Drink up"});
    const Rect words = boxOf(withText(message));
    const Rect title = boxOf(withText("Good evening"));
    EXPECT_GT(words.height, 50);
    // Heights grow upwards: y is a box's lower edge and maxY() its upper. The last label is the
    // top button, so the gaps are measured from it up through the message and title to the popup's
    // edge.
    EXPECT_NEAR(words.y - boxOf(withText("Drink up")).maxY(), 45, 0.1);
    EXPECT_NEAR(title.y - words.maxY(), 20, 0.1);
    EXPECT_NEAR(box.getPopup()->boxOnCanvas().maxY() - title.maxY(), 45, 0.1);
}

struct Credits : QBTextScroller {
    Credits() {
        // The listeners are set from inside a derived type, which turns each call into a flag the
        // test can wait for.
        halfwayListener_ = [this] { halfway = true; };
        finishedListener_ = [this] { finished = true; };
    }
    bool halfway = false;
    bool finished = false;
};

TEST_F(SpareWidgets, ScrollingTextRisesSteadilyUntilItHasLeftTheScreen) {
    Credits& credits = scene().add(make<Credits>());
    credits.init(Value::List{"Velloquin", 2026}, 40, "", kWhite);
    credits.setBackGroundColor(kBlack);
    credits.setTextInitialPositionH(300);
    EXPECT_FLOAT_EQ(centreOf(withText("Velloquin")).y, 250);
    // Each entry of the list gets its own line, the second 55 below the first: 250 - 55 = 195.
    EXPECT_FLOAT_EQ(centreOf(withText("2026")).y, 195);

    credits.start();
    wait(2s);
    // From 195 to 345 in two seconds is 75 points a second. The margin of 2 allows for frames that
    // do not end exactly on time.
    EXPECT_NEAR(centreOf(withText("2026")).y, 345, 2);
    waitUntil([&] { return credits.halfway; });
    EXPECT_NEAR(centreOf(withText("2026")).y, canvasCentre().y + 55, 2);
    EXPECT_FALSE(credits.finished);
    waitUntil([&] { return credits.finished; });
    EXPECT_FALSE(sees(anyText()));
}

// Passes touches on as an owner would, and gives up after `limit` taps.
struct Repeater : QBRenshaButton {
    Repeater() {
        setParam("btn_s_on.png", canvasCentre());
        listenToTouches({.began = [this](Vec2 point) { return touchBegan(point); },
                         .ended = [this](Vec2) { touchEnd(); }});
        tapListener_ = [this] {
            // Counts first, then compares, so a limit of 0 is never met and the button repeats
            // freely.
            if (++taps == limit) setEnabled(false);
        };
    }
    int taps = 0;
    int limit = 0;
};

TEST_F(SpareWidgets, AHeldButtonRepeatsUntilItIsLetGoOrDisabled) {
    Repeater& button = scene().add(make<Repeater>());
    const Node& picture = find(withPicture("btn_s_on.png"));
    // Lands beside the picture and must add nothing to the four taps counted below.
    tap(fromCentre(0, 200));
    down(canvasCentre());
    wait(0.5s);
    EXPECT_EQ(picture.tint(), kGrey);
    up(canvasCentre());
    // Waits on after the release, so a repeat that failed to stop would push the count past four.
    wait(0.5s);
    EXPECT_EQ(button.taps, 4);
    EXPECT_EQ(picture.tint(), kWhite);
    EXPECT_EQ(picture.scale().x, 1);

    // Four taps are already counted, so the first of this hold is the fifth and disables the
    // button while it is still held. Neither the rest of the hold nor the later tap may count, and
    // the picture stays grey.
    button.limit = 5;
    down(canvasCentre());
    wait(0.5s);
    up(canvasCentre());
    tap(canvasCentre());
    EXPECT_EQ(button.taps, 5);
    EXPECT_EQ(picture.tint(), kGrey);
}

TEST_F(SpareWidgets, AToggleFlipsWithEachTapAndCanBeForced) {
    QBToggleButton& toggle = scene().add(QBUI::createToggleButtonConfig(canvasCentre()));
    const Button& button = find<Button>();
    // Forces a known state first, so the flips that follow can be told apart.
    toggle.setForceOnOff(true);
    EXPECT_TRUE(button.isBright());
    tap(button);
    EXPECT_FALSE(button.isBright());
    // A touch that begins on the button but ends 200 points away is no tap.
    slide(canvasCentre(), fromCentre(0, 200));
    EXPECT_FALSE(button.isBright());
    tap(button);
    EXPECT_TRUE(button.isBright());
    toggle.setForceOnOff(false);
    EXPECT_FALSE(button.isBright());
}

TEST_F(SpareWidgets, AButtonOverAScrollViewLetsGoAfterFiftyPointsAndLetsTheViewScroll) {
    ScrollView& view = scene().add(ScrollView::create(canvasSize()));
    view.setContentHeight(3000);
    const Vec2 start{300, 600};
    Button& button = scene().add(
        QBUI::createButtonOnScrollView(start, PictureSource::Frame, {"btn_l_on.png", "btn_l_off.png"}));
    int taps = 0;
    onTap(button, {.sparkle = false}, [&] { ++taps; });

    // A drag of 50 points still holds the button and its release counts as a tap; at 51 the button
    // lets go, so the count stays at 1.
    for (const float distance : {50, 51}) {
        down(start);
        move(start + Vec2{distance, 0});
        EXPECT_EQ(button.isHighlighted(), distance == 50);
        up(start + Vec2{distance, 0});
        EXPECT_EQ(taps, 1);
    }
    slide(start, start + Vec2{0, 300});
    // The drag starts on the button, yet nearly all of its 300 points must reach the view: less
    // than 50 may be lost.
    EXPECT_GT(view.scrolled(), 250);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace play
