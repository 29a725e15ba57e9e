/*
 * Opens the question at the end of stage 7 and checks both answers, the confirmation that comes
 * between an answer and its effect, and the stamps on branches already played. Answers are given
 * as double taps, so a popup that took both taps would show up as a second popup or a second
 * sound.
 */
#include "play/Reading.h"

namespace play {
namespace {

class Fork : public Reading {
protected:
    const Look question = ofClass("ForkQAPop");
    const Look confirmation = ofClass("ForkConfirmPopup");

    // The buttons are tagged from 2: the first answer has tag 2 and the second tag 3.
    Look answer(int number) { return anyButton().tagged(number + 1).in(question); }

    void reachTheQuestion(int endingsReached = 0) {
        fillTheGauge({.stage = 7, .saves = {{"CharaComplete", endingsReached}}});
        player().goOnUntil(question);
        wait(0.5s);
    }
    void answerHastily(const Look& button) {
        waitUntil(button);
        wait(kPopupOpening);
        doubleTap(button);
        wait(0.5s);
    }
};

TEST_F(Fork, NoAsksAgainYesEvolvesAndEachPopupTakesOneAnswer) {
    reachTheQuestion();
    EXPECT_EQ(count(anyButton().in(question)), 2);
    EXPECT_FALSE(sees(anyButton().in(textBox)));

    answerHastily(answer(1));
    EXPECT_EQ(count(confirmation), 1);
    EXPECT_THAT(texts(confirmation), testing::Contains("Go home to the sky, Quin."));
    answerHastily(withText("Wait..."));
    EXPECT_EQ(count(question), 1);
    EXPECT_FALSE(sees(confirmation));

    answerHastily(answer(2));
    answerHastily(withText("Yes"));
    EXPECT_FALSE(sees(ofClass("ForkController")));
    EXPECT_EQ(saved("CharaStageNow"), 9);
    EXPECT_EQ(timesHeard("se_evolution.mp3"), 1);
}

TEST_F(Fork, ABranchThatHasLedToAnEndingIsStamped) {
    struct Case {
        int endingsReached;
        bool first;
        bool second;
    };
    // Bit 1 of CharaComplete stamps the first answer and bit 2 the second.
    for (const Case& c : {Case{0b0000, false, false}, Case{0b0010, true, false}, Case{0b0100, false, true}}) {
        reachTheQuestion(c.endingsReached);
        EXPECT_EQ(sees(withPicture("story_stamp.png").in(answer(1))), c.first) << c.endingsReached;
        EXPECT_EQ(sees(withPicture("story_stamp.png").in(answer(2))), c.second) << c.endingsReached;
    }
}

}  // namespace
}  // namespace play
