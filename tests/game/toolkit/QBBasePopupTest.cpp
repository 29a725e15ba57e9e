/*
 * Opens popups over a test scene and checks where their picture ends up, which touches get past
 * them and which code they report. The fixture gives every popup it opens the same callback, which
 * appends to codes, so the list also shows the order of the reports.
 */
#include "game/toolkit/QBBasePopup.h"

#include "ToolkitTest.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ShowType = QBBasePopup::ShowType;

class Popups : public ToolkitTest {
protected:
    QBBasePopup& open(ShowType type = ShowType::Scale) {
        return openPopup(scene, make<QBBasePopup>("popup_s.png", type), {.z = 1},
                         [this](int code) { codes.push_back(code); });
    }

    std::vector<int> codes;
};

TEST_F(Popups, EveryWayOfOpeningEndsInTheMiddleAtFullSize) {
    for (const ShowType type :
         {ShowType::Scale, ShowType::FromTop, ShowType::FromRight, ShowType::Fade, ShowType::None}) {
        const Sprite& picture = *open(type).getPopup();
        wait(type == ShowType::Scale ? 0.4f : 1.3f);
        EXPECT_TRUE(picture.isShown());
        EXPECT_EQ(picture.position(), canvasCentre());
        EXPECT_EQ(picture.scale().x, 1);
        EXPECT_EQ(picture.opacity(), Node::kOpaque);
    }
    // 7 is none of the five types above, and with it the picture stays hidden.
    EXPECT_FALSE(open(ShowType(7)).getPopup()->isShown());
}

TEST_F(Popups, SwallowTouchesUntilTheyAreGoneAndReportOnlyTheFirstCode) {
    int touchesBelow = 0;
    scene.add(Node::create()).listenToTouches({.ended = [&](Vec2) { ++touchesBelow; }});
    QBBasePopup& popup = open();
    tap({5, 5});
    popup.startClosePopup(2);
    wait(0.1f);
    popup.startClosePopup(3);
    tap({5, 5});
    wait(0.1f);
    EXPECT_THAT(codes, ElementsAre(2));
    tap({5, 5});
    wait(1);
    // Three taps, one let through: the popup is open at the first, closing at the second and has
    // reported its code before the third.
    EXPECT_EQ(touchesBelow, 1);

    open().closePopup();
    EXPECT_THAT(codes, ElementsAre(2, 1));
}

TEST_F(Popups, SoundAndCloseAtATouchOnlyWhenAskedTo) {
    QBBasePopup& popup = open();
    popup.touchEnd({});
    EXPECT_THAT(codes, ElementsAre());
    popup.setCloseSound(SE_BUTTON01);
    popup.setCloseOnTouch(true);
    popup.startClosePopup(2);
    // The touch overtakes the close begun with 2, so 1 is the code that arrives, with a single
    // sound.
    popup.touchEnd({});
    wait(1);
    EXPECT_THAT(codes, ElementsAre(1));
    EXPECT_EQ(host.sounds.size(), 1);
}

}  // namespace
}  // namespace game
