/*
 * Works the settings popup and the help pages by touch, as a player would. The settings tests aim
 * at a fraction of a row's gauge, then compare the saved levels and the place of the arrow, and
 * also what the game asked of the sound and Java sides. The help tests turn pages by button and by
 * swipe, and judge the result by the picture and the buttons on show.
 */
#include "engine/Engine.h"
#include "play/Journey.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Settings : public Journey {
protected:
    // The values are the tags of the sliders in the popup, so the order here must match the rows
    // there.
    enum Row { kMusic, kSounds, kVoices, kReminders };

    // 0 is the gauge's left end, and 1 its right.
    Vec2 onGauge(Row row, float along) {
        // Taken from the gauge on screen. Fractions below 0 or above 1 are allowed and give points
        // beside it, which the drag tests use.
        const engine::Rect box = find(part(row, 0)).boxOnCanvas();
        return box.origin() + box.size().at({along, 0.5f});
    }
    Vec2 arrow(Row row) { return centreOf(part(row, 1)); }

private:
    // Inside a row, tag 0 is the gauge and tag 1 the arrow.
    static Look part(Row row, int tag) {
        return ofClass("Sprite").tagged(tag).in(ofClass("SettingSlider").tagged(row));
    }
};

TEST_F(Settings, ATapChoosesALevelForItsRowAloneAndIsKept) {
    startAt();
    openPopupWith(kSettingsButton);
    const auto levels = [&] {
        return std::vector{saved("VolumeBgm"), saved("VolumeSe"), saved("VolumeVoice")};
    };

    tap(onGauge(kMusic, 0.1f));
    // The left end stores 2, the middle 1 and the right end 0. Comparing all three levels after
    // each tap shows that the other rows stay as they were.
    EXPECT_THAT(levels(), ElementsAre(2, 2, 2));
    tap(onGauge(kSounds, 0.9f));
    EXPECT_THAT(levels(), ElementsAre(2, 0, 2));
    tap(onGauge(kVoices, 0.5f));
    EXPECT_THAT(levels(), ElementsAre(2, 0, 1));
    const Vec2 chosen = arrow(kVoices);

    forgetEffects();
    tap(kCross);
    // Effects were cleared just before, so the first sound is that of the cross, and it must
    // already follow the level chosen for sounds.
    EXPECT_EQ(effects().sounds.at(0).volume, 0);
    waitUntilGone(ofClass("SettingPop"));
    EXPECT_TRUE(isEnabled(kSpecialFoodButton));

    restart();
    openPopupWith(kSettingsButton);
    EXPECT_EQ(arrow(kVoices), chosen);
}

TEST_F(Settings, ADraggedArrowCountsWhenItIsLetGo) {
    startAt();
    openPopupWith(kSettingsButton);
    // Beyond the right end and 200 units off the row. The arrow has to follow sideways only, and
    // no further than the gauge's end.
    const Vec2 pastTheEnd = onGauge(kMusic, 1.05f) + Vec2{0, -200};
    down(arrow(kMusic));
    move(pastTheEnd);
    EXPECT_NEAR(arrow(kMusic).x, onGauge(kMusic, 1).x, 5);
    // Still the old level while the finger is down; the new one is saved at the release.
    EXPECT_EQ(saved("VolumeBgm"), 1);
    up(pastTheEnd);
    EXPECT_EQ(saved("VolumeBgm"), 0);

    // This slide begins beside the gauge, so it moves nothing even though it ends on it. The next
    // begins on the arrow and counts, although it ends outside.
    slide(onGauge(kMusic, -0.5f), onGauge(kMusic, 0.1f));
    EXPECT_EQ(saved("VolumeBgm"), 0);
    slide(arrow(kMusic), onGauge(kMusic, -0.5f));
    EXPECT_EQ(saved("VolumeBgm"), 2);
}

TEST_F(Settings, ADragFromJustBelowAnArrowLeavesTheNextRowAlone) {
    startAt();
    openPopupWith(kSettingsButton);
    slide(onGauge(kVoices, 0.05f), onGauge(kVoices, 0.9f));
    EXPECT_EQ(saved("VolumeVoice"), 0);
    EXPECT_EQ(saved("NotifEnabled"), 1);
}

TEST_F(Settings, SwitchingRemindersOffCancelsThePendingOne) {
    startAt();
    openPopupWith(kSettingsButton);
    // The reminders row has two halves: right of the middle is off, left of it is on. Switching on
    // again makes no Java call.
    tap(onGauge(kReminders, 0.6f));
    EXPECT_EQ(saved("NotifEnabled"), 0);
    EXPECT_EQ(javaCalls("cancelLocalNotification").size(), 1u);

    forgetEffects();
    tap(onGauge(kReminders, 0.4f));
    EXPECT_EQ(saved("NotifEnabled"), 1);
    EXPECT_THAT(effects().java, IsEmpty());
}

class Help : public Journey {
protected:
    void SetUp() override {
        startAt();
        tap(kHelpButton);
    }
    std::vector<std::string> buttons() { return pictures(anyButton().in(help_)); }
    std::string page() { return pictureOf(withPicture("help_*")); }
    void swipe(float distance) {
        // Starts half the distance to one side, so the swipe is centred on the canvas. A negative
        // distance runs to the left, towards the next page.
        const Vec2 from = engine::canvasCentre() + Vec2{-distance / 2, 200};
        slide(from, from + Vec2{distance, 0}, 1s);
        wait(1s);
    }

    const Look help_ = ofClass("HelpPop");
};

TEST_F(Help, IsReadToItsLastPageBeforeItCanBeClosed) {
    EXPECT_THAT(buttons(), ElementsAre("pb_btn_right.png"));
    EXPECT_THAT(texts(help_), ElementsAre(HasSubstr("FEEDING QUIN")));

    for (int number = 2; number <= 6; ++number) {
        // Asked on pages 1 to 5, before each turn. The cross comes only with page 6, and no button
        // can be tapped while a page is turning.
        EXPECT_FALSE(sees(kCross));
        tap(withPicture("pb_btn_right.png"));
        EXPECT_THAT(buttons(), IsEmpty());
        waitUntil(withPicture("pb_btn_left.png"), 1s);
        EXPECT_EQ(page(), "help_0" + std::to_string(number) + ".png");
    }
    EXPECT_THAT(buttons(), ElementsAre("pb_btn_left.png", "pb_close.png"));

    tap(kCross);
    EXPECT_FALSE(sees(help_));
    EXPECT_TRUE(isEnabled(kSpecialFoodButton));
}

TEST_F(Help, OnlyALongSwipeTurnsThePageAndTheButtonsAlwaysComeBack) {
    // 100 units are too short for a turn, and 300 to the right would lead to a page before the
    // first. Both must bring the button back.
    for (const float distance : {-100.0f, 300.0f}) {
        swipe(distance);
        EXPECT_EQ(page(), "help_01.png");
        EXPECT_THAT(buttons(), ElementsAre("pb_btn_right.png"));
    }
    swipe(-250);
    EXPECT_EQ(page(), "help_02.png");
    EXPECT_THAT(buttons(), ElementsAre("pb_btn_left.png", "pb_btn_right.png"));
    // The first unlit mark is that of page 1, and the lit one carries the next tag, so the marks
    // agree with page 2.
    EXPECT_EQ(find(withPicture("on.png")).tag(), all(withPicture("off.png")).front()->tag() + 1);
}

}  // namespace
}  // namespace play
