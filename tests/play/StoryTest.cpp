/*
 * Checks how a story is shown, turned page by page and closed, using tables that the tests write
 * themselves. A test lists its lines; openWith makes cast and text rows of them, launches a first
 * play and waits for the first text box. The test then works the arrows and compares line,
 * buttons, pictures and sounds. The last test starts a replay instead and replaces no table.
 */
#include "engine/core/Format.h"
#include "play/Reading.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Story : public Reading {
protected:
    static constexpr const char* kEffect = "<<effect>>";
    static constexpr const char* kPlainCast = "L\tkeeper\tplain\t0\t0\t0";

    struct Line {
        std::string text;
        std::string cast = kPlainCast;  // Side, left body and face, right body and face, picture.
    };

    // A first play whose opening has these lines.
    void openWith(const std::vector<Line>& lines) {
        std::string casts;
        std::string texts;
        int number = 0;
        for (const Line& line : lines) {
            // Both rows carry the same number, counted from 1, which ties a text to its cast: a
            // second line "two" gives a cast row starting 0 0 2 keeper and the text row 0 0 2 two.
            casts += engine::formatted("0\t0\t%d\tkeeper\t%s\n", ++number, line.cast);
            // A line without text still uses up its number, so the text table has a gap there and
            // later lines keep their places.
            if (!line.text.empty()) texts += engine::formatted("0\t0\t%d\t%s\n", number, line.text);
        }
        replaceAsset("db_op_chara", casts);
        replaceAsset("db_op_en", texts);
        launch();
        passTitle();
        waitUntil(textBox);
    }

    int flashes() { return timesHeard("se_evolution.mp3"); }

    std::vector<std::string> buttons() {
        std::vector<std::string> names;
        for (const auto& [name, look] : {std::pair{"left", leftArrow},
                                         {"right", rightArrow},
                                         {"skip", skipButton},
                                         {"close", closeButton}}) {
            if (sees(look)) names.push_back(name);
        }
        return names;
    }
};

TEST_F(Story, PagesBothWaysWithItsVoicesAndADoubleTapTurnsOnePage) {
    openWith({{"one"}, {"two"}, {"three"}});
    EXPECT_THAT(buttons(), ElementsAre("right"));
    forgetEffects();

    tap(rightArrow);
    // This touch comes too soon to count: the line is then "two", not "three", and one se_btn is
    // heard before the voice.
    press(rightArrow);
    EXPECT_EQ(line(), "two");
    EXPECT_THAT(buttons(), ElementsAre("left", "right"));
    press(leftArrow);
    EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3", "voice_OP_02.mp3", "se_btn.mp3", "voice_OP_01.mp3"));

    press(rightArrow);
    // After a press the next tap does count, so this one reaches the last line, where close
    // replaces the right arrow.
    tap(rightArrow);
    EXPECT_THAT(buttons(), ElementsAre("left", "close"));
    tap(closeButton);  // The arrows' guard does not hold it back.
    waitUntil([&] { return timesHeard("voice_stage_010101.mp3") == 1; });
}

TEST_F(Story, TheSpeakerStandsLitAndInFrontAndPicturesComeAndGo) {
    // A 0 or an empty field leaves a place empty: line two has no picture, line three nobody on
    // the left, line four nobody on the right.
    openWith({{"one", "L\tkeeper\tplain\tquin01\thappy\t10"},
              {"two", "LR\tkeeper\tsad\tquin02\thappy\t0"},
              {"three", "R\t0\t0\tquin02\tsad\t11"},
              {"four", "R\tkeeper\tsad\t\t\t11"}});
    const auto isLit = [&](const char* face) { return find(withPicture(face)).tint() == engine::kWhite; };

    // The order is checked too: the picture comes first, at the back, and the speaking keeper
    // after quin01, in front.
    EXPECT_THAT(
        pictures(withPicture("*story*")),
        ElementsAre("story_image10.png", "chara_story_body_quin01.png", "chara_story_face_quin01_happy.png",
                    "chara_story_body_keeper.png", "chara_story_face_keeper_plain.png"));
    EXPECT_TRUE(isLit("*keeper_plain*"));
    EXPECT_FALSE(isLit("*quin01_happy*"));

    press(rightArrow);
    EXPECT_THAT(pictures(withPicture("*story_[fi]*")),
                ElementsAre("chara_story_face_quin02_happy.png", "chara_story_face_keeper_sad.png"));
    EXPECT_TRUE(isLit("*keeper_sad*") && isLit("*quin02_happy*"));

    press(rightArrow);
    EXPECT_THAT(pictures(withPicture("*story_[fi]*")),
                ElementsAre("story_image11.png", "chara_story_face_quin02_sad.png"));
    press(rightArrow);
    EXPECT_THAT(pictures(withPicture("*story_face*")), ElementsAre("chara_story_face_keeper_sad.png"));
    // The right side speaks but nobody stands there, so the keeper stays dim.
    EXPECT_FALSE(isLit("*keeper_sad*"));
}

TEST_F(Story, AnEffectFlashesGoingForwardAndIsSteppedOverGoingBack) {
    openWith({{"before"}, {kEffect}, {"after"}});
    press(rightArrow);
    wait(1s);
    EXPECT_FALSE(sees(textBox));
    wait(0.3s);
    EXPECT_EQ(line(), "after");

    // Back and forward again before the white has gone: the first flash must not take the second with it.
    wait(1s);
    press(leftArrow);
    EXPECT_EQ(line(), "before");
    EXPECT_EQ(flashes(), 1);
    press(rightArrow);
    waitUntil(withText("after"));
    EXPECT_EQ(flashes(), 2);
}

TEST_F(Story, EffectsInARowFlashInTurnAndALastOneOffersToClose) {
    openWith({{"before"}, {kEffect}, {kEffect}, {kEffect}});
    press(rightArrow);
    // The sound is heard once in these 2.5 seconds, so the effects run one after another, not
    // together.
    wait(2.5s);
    EXPECT_EQ(flashes(), 1);
    waitUntil(closeButton);
    wait(5s);
    EXPECT_EQ(flashes(), 3);
    EXPECT_EQ(line(), "");

    press(leftArrow);
    EXPECT_EQ(line(), "before");
}

TEST_F(Story, WhatTheTablesLackIsReportedAndShownEmpty) {
    openWith({{"one"}, {""}});
    press(rightArrow);
    EXPECT_EQ(line(), "");
    EXPECT_THAT(boxes(), testing::SizeIs(1));

    // Even with both tables empty a text box appears, as openWith waits for one.
    openWith({});
    EXPECT_THAT(buttons(), ElementsAre("close"));
    EXPECT_THAT(pictures(withPicture("chara_story*")), IsEmpty());
    player().returnToPlay();
}

TEST_F(Story, OneSeenBeforeCanBeSkippedPastItsEffects) {
    startAt();
    player().startReplay(100);
    press(skipButton);
    EXPECT_THAT(buttons(), ElementsAre("left", "close"));
    EXPECT_EQ(flashes(), 0);
}

}  // namespace
}  // namespace play
