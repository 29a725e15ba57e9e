/*
 * Plays talks from the main screen's button through question, answer and branch to the curtain,
 * and checks what they cost and bring. startTalking begins in stage 2 with emotion 1000 and opens
 * the first talk. A talk is already spent from TalkEvent when its close button shows, while
 * Emotion changes only once the hearts have arrived, so the order of checks and waits matters.
 * Tables are replaced before startTalking.
 */
#include <set>

#include "play/Reading.h"

namespace play {
namespace {

using testing::ElementsAre;

class Talk : public Reading {
protected:
    const Look talk = ofClass("TalkController");
    const Look answers = anyButton().in(ofClass("TalkQAPop"));
    const Look curtainButtons = anyButton().in(ofClass("TalkFront"));

    void startTalking(int talksLeft) {
        startAt({.stage = 2,
                 .emotion = 1000,
                 .saves = {{"TalkEvent", talksLeft}},
                 .store = {{"TimeNo7", int(kFirstEvening)}}});  // Or the talks would have come back by now.
        tap(kTalkButton);
    }
    std::string badge() { return textOf(anyText().in(withPicture("talk_01.png"))); }
};

TEST_F(Talk, EachAnswerHasItsHeartsAndItsChangeOfEmotion) {
    struct Case {
        int answer;
        int hearts;
        int emotion;
    };
    startTalking(3);
    // The cases share one game and add up: 1000 + 500 = 1500, then + 100 = 1600, then - 250 =
    // 1350. Each answer's number is also its round, so 3 - c.answer gives the talks left.
    for (const Case& c : {Case{1, 8, 1500}, Case{2, 1, 1600}, Case{3, 8, 1350}}) {
        SCOPED_TRACE(c.answer);
        player({.talkAnswer = c.answer, .keepsTalking = true}).goOnUntil(closeButton);
        EXPECT_EQ(saved("TalkEvent"), 3 - c.answer);
        EXPECT_EQ(badge(), "Talks: " + std::to_string(3 - c.answer));
        press(closeButton);
        EXPECT_EQ(count(withPicture("*").in(ofClass("HeartControllerForTalk"))), c.hearts);
        EXPECT_NE(saved("Emotion"), c.emotion) << "The hearts are still on their way";
        wait(0.75s);
        EXPECT_EQ(saved("Emotion"), c.emotion);
    }
    wait(0.1s);
    EXPECT_TRUE(player().isPlaying()) << "The last talk ends without the curtain";
}

TEST_F(Talk, TheCurtainsCancelEndsItWithoutSpendingAnother) {
    startTalking(3);
    player().goOnUntil(curtainButtons);
    EXPECT_THAT(texts(ofClass("TalkFront")), ElementsAre("Talk some more", "That's all for now"));
    tap(withText("That's all for now"));
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(saved("TalkEvent"), 2);
}

TEST_F(Talk, TheQuestionTakesOneAnswerAndABranchIsClosedOnce) {
    replaceAsset("db_talk_stage", "2\t1\n");
    // The first row is the introduction's one line; the others are the first answer's branch,
    // which needs two lines for the paging to and fro below.
    replaceAsset(
        "db_talk_param",
        "1\t1\t1\tquin\tquin02\tplain\n1\t2\t1\tquin\tquin02\thappy\n1\t2\t2\tquin\tquin02\tlaugh\n");
    replaceAsset("db_talk_qa_en", "1\t0\tWell?\n1\t1\tkind\n1\t2\tplain\n1\t3\tcruel\n");
    mayMissAssets_ = true;  // The added line has no voice.
    startTalking(3);
    press(rightArrow);
    wait(0.5s);
    // Only the first of these two touches counts: 1000 + 500 gives the 1500 checked at the end,
    // without the third answer's loss of 250.
    tap(withText("kind"));
    tap(withText("cruel"));
    waitUntilGone(answers);
    EXPECT_FALSE(sees(leftArrow)) << "There is no way back into the introduction";

    // Each arrival on the last line sets a delay going; none may outlive its visit.
    press(rightArrow);
    press(leftArrow);
    EXPECT_FALSE(sees(closeButton));
    tap(rightArrow);
    waitUntil(closeButton);
    const Vec2 close = centreOf(closeButton);
    // The point was taken while the button was there, so the taps go on after it has left; a
    // closing counted twice would show in the emotion.
    for (int frame = 0; frame < 55; ++frame) tap(close);
    wait(3s);
    EXPECT_EQ(saved("Emotion"), 1500);
}

TEST_F(Talk, TheAnswersAreShuffled) {
    replaceAsset("db_talk_stage", "2\t1\n");
    startTalking(3);
    std::set<std::string> onTop;
    // If the three are equally likely, one given answer stays off the top in all 40 rounds with a
    // chance of (2/3)^40, about 1 in 11 million.
    for (int round = 0; round < 40 && onTop.size() < 3; ++round) {
        player().goOnUntil(answers);
        onTop.insert(textOf(answers.tagged(2)));
        player().returnToPlay();
        // Three talks cannot last 40 rounds; the hour away brings more.
        player().stayAway(1h);
        tap(kTalkButton);
    }
    EXPECT_EQ(onTop.size(), 3u);
}

TEST_F(Talk, AStageWithoutTalksEndsItAtOnceAndSpendsNone) {
    replaceAsset("db_talk_stage", "1\t1\n");
    startTalking(2);
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(saved("TalkEvent"), 2);
}

TEST_F(Talk, PartsWithoutLinesStillLeadOn) {
    replaceAsset("db_talk_param", "");
    startTalking(1);
    waitUntil(textBox);
    EXPECT_EQ(line(), "");
    player().returnToPlay();
    EXPECT_EQ(saved("Emotion"), 1500);
}

TEST_F(Talk, TheBadgesTextIsNoPrintfPattern) {
    // Six empty lines put the pattern on the table's seventh. Only %d is filled in; given to
    // printf, %s would read an argument nobody passed and %n would write through one.
    replaceAsset("db_text_en", "\n\n\n\n\n\n%d left, 100%s%n\n");
    startTalking(2);
    waitUntil(textBox);
    EXPECT_EQ(badge(), "2 left, 100%s%n");
}

TEST_F(Talk, AWatchedVideoRefillsBehindTheCurtainAndAnUnwatchedOneEndsIt) {
    startTalking(1);
    waitUntil(textBox);
    post("ce_MovieCompleteTalkRecover02", true);
    waitUntil(curtainButtons);
    EXPECT_TRUE(sees(kNotice.in(talk)));
    EXPECT_EQ(badge(), "Talks: 3");

    post("ce_MovieCompleteTalkRecover02", false);
    EXPECT_TRUE(player().isPlaying());
}

}  // namespace
}  // namespace play
