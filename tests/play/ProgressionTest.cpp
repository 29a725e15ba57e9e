// From the gauge's marks through stories and evolutions to the fork and the endings; and what a kill, or two
// things at once, do to that road.
#include "play/MainScreenJourney.h"

namespace play {
namespace {

using engine::Value;

const Look kFork = ofClass("ForkController");

// Adds to the main screen fixture the three steps that these tests repeat: eating up to a story,
// answering the fork, and taking a reward while something else is going on.
class Progression : public MainScreenJourney {
protected:
    // Looks before each meal, so it eats nothing when the look is already there. After fifty foods
    // it returns without a failure of its own; the caller's next check has to notice that the look
    // never came.
    void eatUntil(const Look& look) {
        for (int food = 0; food < 50 && !sees(look); ++food) {
            eatOneFood();
            wait(0.6s);
        }
    }
    // From the end of stage 7: the last food brings the fork, and the answer sends Quin down a branch.
    void answerTheForkWith(int answer) {
        eatOneFood();
        waitUntil(kFork);
        // The simulated player gets the answer beforehand and goes on until the fork has left the
        // screen, so a check or a kill that follows comes after the choice.
        player({.forkAnswer = answer}).goOnUntilGone(kFork);
    }
    void receiveAReward() {
        post("ce_PopGetOpen", Value::List{0, 1, true});
        closePopup(kNotice);
    }
};

TEST_F(Progression, TheFirstEveningLeadsFromTheOpeningToTheFirstEvolution) {
    startAt({.firstPlay = true});
    waitUntil(withText(game::ParamLoader::getStoryOpText().front()));
    player().goOnUntil(withText(game::ParamLoader::getStoryStageText(1, 1).front()));
    readEvent(1, 1);
    EXPECT_TRUE(sees(ofClass("HelpPop")));
    player().returnToPlay();
    EXPECT_EQ(saved("UnlockTalk"), 0);

    eatUntil(story());
    EXPECT_EQ(saved("Experience"), 120);
    readEvent(1, 2);
    closePopup(kNotice);
    EXPECT_EQ(saved("UnlockTalk"), 1);
    eatUntil(story());
    readEvent(1, 3);
    // The notice belongs to the unlocking of talk, which the second event brought. The third event
    // ends without one.
    EXPECT_FALSE(sees(kNotice));

    while (isPlaying()) eatOneFood();
    waitUntil(withText("9%").in(ofClass("EvolutionPop")));
    EXPECT_TRUE(sees(withPicture("bg_main_02.png")));
    closePopup(ofClass("EvolutionPop"));
    readEvent(2, 1);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(saved("CharaStageNow"), 2);
    EXPECT_EQ(saved("Experience"), 0);
    EXPECT_EQ(saved("EvolutionCount"), 1);
    // The finished stage keeps a bit for each event it showed, while UnlockStoryNow has started
    // afresh: its 1 is the bit of event 1 of stage 2, read just above.
    EXPECT_EQ(saved("UnlockStory01"), kEveryEvent);
    EXPECT_EQ(saved("UnlockStoryNow"), 1);
}

// Compares the centre of the form's picture with the centre of the popup's frame, not with the
// screen. The offset of 8 and 46 must therefore be the same on a canvas 450 wide and on one 750
// wide.
TEST_F(Progression, TheNewFormHasOnePlaceInItsPopupOnEveryCanvas) {
    for (const engine::Size size : {engine::Size{450, 1000}, engine::Size{750, 1000}}) {
        startAtEndOf({.stage = 2, .size = size});
        eatOneFood();
        waitUntil(ofClass("EvolutionPop"));
        wait(0.5s);
        const Vec2 offset = centreOf(withPicture("story_image03.png")) - centreOf(withPicture("popup_m.png"));
        EXPECT_NEAR(offset.x, 8, 1);
        EXPECT_NEAR(offset.y, 46, 1);
    }
}

// The kill comes when the opening is over and the first stage's story has begun. Progress between
// the two is not kept, so the next launch shows the opening's first text again.
TEST_F(Progression, AKillDuringTheFirstStoriesStartsThemAgain) {
    startAt({.firstPlay = true});
    player().goOnUntil(withText(game::ParamLoader::getStoryStageText(1, 1).front()));
    restart();
    waitUntil(withText(game::ParamLoader::getStoryOpText().front()));
}

TEST_F(Progression, ARestartInMidStageKeepsTheGaugeAndRepeatsNoEvent) {
    // One point below the mark, a single food crosses it. The surplus is kept: the gauge reads
    // kFirstMark - 1 + kPerFood after the restart, and is not cut back to the mark.
    startAt({.experience = kFirstMark - 1, .saves = {{"UnlockTalk", true}}});
    eatOneFood();
    readEvent(1, 2);
    restart(1min);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(saved("Experience"), kFirstMark - 1 + kPerFood);
    eatUntil(story());
    EXPECT_GE(saved("Experience"), kSecondMark);
    // Eating on leads to event 3. Had the restart forgotten that event 2 was read, that one would
    // have come up here instead.
    readEvent(1, 3);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Progression, AMarkWhoseEventWasSeenOnlyPausesPlay) {
    // Bit 0 stands for event 1 and bit 1 for event 2, so 0b11 says that the event of the first
    // mark was already read. Crossing the mark still stops play, but with no story to show it
    // resumes within 0.6 seconds.
    startAt({.experience = kFirstMark - 1, .saves = {{"UnlockStoryNow", 0b11}}});
    eatOneFood();
    EXPECT_FALSE(isPlaying());
    wait(0.6s);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Progression, AFullGaugePlaysTheMissedEventsBeforeTheEvolution) {
    // Only event 1 is marked as read, yet the gauge is about to fill. Events 2 and 3 must come in
    // this order and before the evolution, because the new stage starts its own record of events.
    startAt({.stage = 3, .experience = kPlenty, .saves = {{"UnlockStoryNow", 1}}});
    eatOneFood();
    readEvent(3, 2);
    readEvent(3, 3);
    // Play stays stopped after the last story because the evolution follows at once; the new stage
    // is already saved while it runs.
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(saved("CharaStageNow"), 4);
}

TEST_F(Progression, AKillDuringTheEvolutionLeavesTheNewStageEmptyAndItsEventInTheBook) {
    startAtEndOf({.stage = 2});
    eatOneFood();
    wait(0.6s);
    // 635 is the width of a full gauge. The screen still shows the old stage's full gauge, while
    // the save, as the restart proves, already holds stage 3 with no experience.
    EXPECT_EQ(find(withPicture("main_ui_gage_EXP2.png")).size().width, 635);
    restart();
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(saved("CharaStageNow"), 3);
    EXPECT_EQ(saved("Experience"), 0);
    EXPECT_EQ(saved("UnlockStory03"), 1);
}

TEST_F(Progression, FoodTakesTheNewPictureWhenItNextFalls) {
    // Of the five foods one is eaten, and the four left keep the old stage's picture. Only the
    // food that falls after the evolution wears the new one.
    startAtEndOf({.stage = 2, .saves = {{"FoodNormal", 5}}});
    eatOneFood();
    wait(1s);
    player().returnToPlay();
    waitUntil(lyingFood() && withPicture("esa_03.png"));
    EXPECT_EQ(count(lyingFood() && withPicture("esa_02.png")), 4);
    // Its sprite and its glitter, and no sprite from before.
    EXPECT_EQ(find(withPicture("esa_03.png")).parent()->children().size(), 2u);
}

TEST_F(Progression, AKillAtTheForkAsksAgainAndOneAfterItKeepsTheBranch) {
    startAtEndOf({.stage = 7});
    eatOneFood();
    waitUntil(kFork);
    restart();
    // The kill came before an answer, so the game is still in stage 7 and one more food brings the
    // fork back. Answer 2 leads to stage 9.
    answerTheForkWith(2);
    restart();
    EXPECT_EQ(saved("CharaStageNow"), 9);
    EXPECT_EQ(saved("Experience"), 0);
    EXPECT_EQ(saved("UnlockForK"), 1);
    EXPECT_EQ(saved("UnlockStory09"), 1);
}

TEST_F(Progression, TheDataBookGainsOnlyTheBranchThatTheForkChose) {
    startAtEndOf({.stage = 7});
    answerTheForkWith(2);
    EXPECT_EQ(saved("UnlockStory08"), 0);
    EXPECT_EQ(saved("DataStoryNew08"), 0);
    EXPECT_EQ(saved("UnlockStory09"), 1);
    EXPECT_EQ(saved("DataStoryNew09"), 1);

    // Stage 8 is a branch of its own and ends in an ending. Its end must not be taken for a step
    // to the next number, which would put stage 9 into the data book.
    startAtEndOf({.stage = 8});
    eatOneFood();
    waitUntil(ofClass("EndingController"));
    EXPECT_EQ(saved("UnlockStory09"), 0);
    EXPECT_EQ(saved("DataStoryNew09"), 0);
}

// The entry and its mark live in two files; a kill right after the answer finds both or neither.
TEST_F(Progression, OnALaterPlayThroughTheForksBranchIsSavedWithItsNewMark) {
    startAtEndOf({.stage = 7, .saves = {{"UnlockForK", 1}, {"DataForkNew", 0}}});
    answerTheForkWith(2);
    // Killed without a wait and read without a restart, so the checks see just what was on disk,
    // before a new launch could repair anything.
    kill();
    EXPECT_EQ(saved("CharaStageNow"), 9);
    EXPECT_EQ(saved("UnlockStory09"), 1);
    EXPECT_EQ(saved("DataStoryNew09"), 1);
}

// As after a kill between saving the branch's stage and the fork's entry, on a first play-through.
TEST_F(Progression, ABranchStageFoundWithoutItsEntriesPutsThemIntoTheDataBook) {
    for (const int stage : {8, 9}) {
        SCOPED_TRACE(stage);
        startAt({.stage = stage, .saves = {{"UnlockForK", 0}}});
        const std::string number = "0" + std::to_string(stage);
        EXPECT_EQ(saved("UnlockStory" + number), 1);
        EXPECT_EQ(saved("DataStoryNew" + number), 1);
        EXPECT_EQ(saved("UnlockForK"), 1);
    }
}

TEST_F(Progression, TheLastStageEndsByItsEmotion) {
    // After stage 9 comes an ending and no tenth stage, so no entry for a stage 10 may be written.
    // The emotion of 7000 selects the ending that shows end_03.png.
    startAtEndOf({.stage = 9, .emotion = 7000});
    eatOneFood();
    waitUntil(ofClass("EndingController"));
    EXPECT_TRUE(savedValue("UnlockStory10").isNull());
    player().goOnUntil(withPicture("end_03.png"));
}

TEST_F(Progression, NothingThatArrivesDuringAnEvolutionRestartsPlayOrEvolvesAgain) {
    startAtEndOf({.stage = 2});
    eatOneFood();
    wait(0.6s);
    // Each of these could start play again or count experience if it were handled as usual. Play
    // must still be stopped after all three.
    post("ce_ExpCounterAdd");
    post("ce_EenuMainTalk");
    receiveAReward();
    EXPECT_FALSE(isPlaying());
    waitUntil(ofClass("EvolutionPop"));
    // With 2 or 3 this event brings that event of the stage, as in the next test; 4 goes past the
    // last one. One evolution sound and an EvolutionCount of 1 show that it set off no second
    // evolution.
    post("ce_ExpCounterUpEnd", 4);
    closePopup(ofClass("EvolutionPop"));
    EXPECT_EQ(timesHeard("se_evolution.mp3"), 1);
    readEvent(3, 1);
    wait(5s);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(saved("CharaStageNow"), 3);
    EXPECT_EQ(saved("Experience"), 0);
    EXPECT_EQ(saved("EvolutionCount"), 1);
}

TEST_F(Progression, AMarkReachedDuringATalkOrAStoryWaitsItsTurn) {
    startAt({.stage = 2, .saves = {{"UnlockTalk", true}}});
    tap(kTalkButton);
    // The mark is reached while the talk is open, and closing the reward's notice must not start
    // play either. The story appears only once the talk is over.
    post("ce_ExpCounterUpEnd", 2);
    receiveAReward();
    EXPECT_FALSE(isPlaying());
    EXPECT_FALSE(sees(story()));
    player().goOnUntil(story());
    // This mark arrives while the story of event 2 is on screen. It is kept and not dropped: event
    // 3 follows directly, and play resumes after both.
    post("ce_ExpCounterUpEnd", 3);
    readEvent(2, 2);
    readEvent(2, 3);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Progression, TheTalkNoticeDoesNotRestartPlayUnderTheNextPopup) {
    startAt({.experience = kFirstMark - 1, .saves = {{"UnlockTalk", false}}});
    eatOneFood();
    readEvent(1, 2);
    closePopup(kNotice);
    tap(kSettingsButton);
    // Time enough for a late start of play, left over from the closed notice, to show itself under
    // the settings popup.
    wait(2s);
    EXPECT_FALSE(isPlaying());
    closePopup(ofClass("SettingPop"));
    EXPECT_TRUE(isPlaying());
}

}  // namespace
}  // namespace play
