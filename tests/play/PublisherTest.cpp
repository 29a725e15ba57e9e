/*
 * Plays the game's dealings with the publisher's layers and the Java side: the video offer with
 * its five-minute lock, the question before quitting, and the number codes that Java sends. The
 * lock's start is a stored time, so those tests move the clock during play, between launches and
 * around a touch, and compare the countdown with the time that should be left. The quitting tests
 * follow the back key either to the game's own confirmation or, after a code has handed the
 * question over, to a Java command. The last test sends codes from a second thread and checks
 * where they are acted on.
 */
#include <cstdint>
#include <thread>

#include "game/data/GameDM.h"
#include "game/data/Services.h"
#include "game/platform/publisher/VynBridge.h"
#include "game/platform/publisher/Vynmanager.h"
#include "game/shell/TransScenes.h"
#include "play/Journey.h"
#include "support/Dates.h"

namespace play {
namespace {

using testing::ElementsAre;

const Look kVideoButton = itemButton(kGemVideo);
// Found by the colon in its text, so it is there only while the button shows a time. Its
// disappearance marks the end of the lock.
const Look kCountdown = withTextPart(":").in(kVideoButton);

class VideoCoolDown : public Journey {
protected:
    // From the open item popup.
    void answerOffer(const std::string& button) {
        // The offer comes up after the item popup has gone; tapping before that would miss its
        // buttons.
        tap(kVideoButton);
        waitUntilGone(kItemPopup);
        tap(withPicture(button).in(ofClass("VynADVideoLayer")));
    }
    void watchVideo() {
        openPopupWith(kItemButton);
        answerOffer("*VynShowADoff.png");
    }
    // Turns the label into seconds: "0:04:59" gives 4 * 60 + 59 = 299. A label of another shape
    // fails the expectation but still returns a number.
    int secondsShown() {
        int minutes = 0;
        int seconds = 0;
        EXPECT_EQ(std::sscanf(textOf(kCountdown).c_str(), "0:%2d:%2d", &minutes, &seconds), 2);
        return minutes * 60 + seconds;
    }
};

TEST_F(VideoCoolDown, OnlyAPlayedVideoLocksTheButtonAndOnlyForFiveMinutes) {
    startAt();
    openPopupWith(kItemButton);
    answerOffer("*VynADCloseoff.png");
    // Works only because the closed offer left the button unlocked. The Java commands confirm it:
    // one video was asked for, not two.
    watchVideo();
    EXPECT_THAT(javaCommands(), ElementsAre("start", "ShowVideo_Item"));

    openPopupWith(kItemButton);
    EXPECT_FALSE(isEnabled(kVideoButton));
    EXPECT_EQ(textOf(kCountdown), "0:04:59");
    closePopup(kItemPopup);  // The cool-down goes on without the label that it wrote to.
    wait(290s);
    openPopupWith(kItemButton);
    // Of the 299 seconds shown before, 290 have passed, and closing and opening the popup takes a
    // little more, which leaves about 8.
    EXPECT_NEAR(secondsShown(), 8, 1);
    waitUntilGone(kCountdown, 10s);
    EXPECT_TRUE(isEnabled(kVideoButton));
}

TEST_F(VideoCoolDown, TheTimeAwayCountsAndAClockSetBackEndsIt) {
    // After 100 seconds about 200 are left, and after 300 none. With the clock an hour back the
    // start lies in the future; that counts as ended, or the lock would last an hour longer.
    for (const auto& [away, locked] : {std::pair{100s, true}, {300s, false}, {-3600s, false}}) {
        SCOPED_TRACE(away.count());
        startAt();
        watchVideo();
        const double started = now();
        restart(away);
        openPopupWith(kItemButton);
        EXPECT_EQ(isEnabled(kVideoButton), !locked);
        if (locked) {
            EXPECT_NEAR(secondsShown(), 300 - (now() - started), 2);
        }
        // One start and one restart give 2, whichever way the clock went.
        EXPECT_EQ(saved("GameTime"), 2);
    }
}

// Its stored start moves with the clock, so neither the next main screen nor the next launch notices.
TEST_F(VideoCoolDown, AClockChangedDuringPlayEndsItNeitherThenNorLater) {
    for (const Seconds change : {-24h, 24h}) {
        SCOPED_TRACE(change.count());
        startAt();
        watchVideo();
        // The lock began on the old clock, and the change is added here because the game is
        // expected to shift its stored start by the same amount. The remaining time then comes out
        // as if nothing had happened.
        const double started = now() + change.count();
        moveClock(change);
        openPopupWith(kItemButton);
        EXPECT_EQ(secondsShown(), 299);
        closePopup(kItemPopup);

        // Builds the main screen anew, so its button has to take the lock from the stored start
        // and not from a running countdown.
        game::gts().toMainSceneFromOther();
        wait(1s);
        openPopupWith(kItemButton);
        EXPECT_FALSE(isEnabled(kVideoButton));
        restart(1min);
        openPopupWith(kItemButton);
        EXPECT_NEAR(secondsShown(), 300 - (now() - started), 2);
    }
}

// The video is asked for by a touch that reaches the game after the clock was set, before the frame that
// notices it: its start is on the new clock already, and must not be moved again.
TEST_F(VideoCoolDown, AVideoAskedForJustAfterAClockChangeIsLockedForItsFiveMinutes) {
    for (const Seconds change : {-24h, -1h}) {
        SCOPED_TRACE(change.count());
        startAt();
        openPopupWith(kItemButton);
        tap(kVideoButton);
        waitUntilGone(kItemPopup);
        // Looked up before the clock moves, so that nothing but the touch itself stands between
        // the change and the request.
        const Vec2 play = centreOf(withPicture("*VynShowADoff.png").in(ofClass("VynADVideoLayer")));
        moveClock(change);
        down(play);
        up(play);
        // Read on the new clock, unlike the start in the test above, so no change is added to it.
        const double asked = now();
        wait(1s);
        restart(1min);
        openPopupWith(kItemButton);
        EXPECT_FALSE(isEnabled(kVideoButton));
        EXPECT_NEAR(secondsShown(), 300 - (now() - asked), 2);
    }
}

// The previous version kept these starts as unsigned 32-bit seconds and stored them as an int, so that past
// 2038 the number in its file is below 0. A lock begun a minute before the launch, and the guide's pause.
TEST_F(VideoCoolDown, StartsSavedByThePreviousVersionReadAsTheyWereMeantAtAnyDate) {
    // Seconds above 2147483647 still fit the unsigned type but turn negative as an int: 2147483648
    // becomes -2147483648. Reading such a number back must undo this.
    const auto asStoredBefore = [](double seconds) { return int(std::uint32_t(seconds)); };
    for (const support::Date& date : support::kDates) {
        SCOPED_TRACE(date.name);
        startAt({.store = {{"GameTime", 5},
                           {"ItemStartTime", asStoredBefore(date.seconds - 60)},
                           {"InfoCharaStartTime", asStoredBefore(date.seconds - 60)}},
                 .clock = date.seconds});
        openPopupWith(kItemButton);
        EXPECT_FALSE(isEnabled(kVideoButton));
        // A start 60 seconds before the launch leaves about 240. A start misread as long past or
        // still to come would show no lock at all.
        EXPECT_NEAR(secondsShown(), 300 - (now() - (date.seconds - 60)), 2);
        closePopup(kItemPopup);
        const double from = now();
        waitUntil(withPicture("info_chara_0*"), 200s);
        // The guide's pause also began a minute before the launch. It must neither be over at once
        // nor start from zero in some far year, hence more than 60 seconds but less than 200.
        EXPECT_GT(now() - from, 60);
    }
}

const Look kConfirmation = ofClass("VynESCLayer");
const Look kYes = withPicture("*VynYESCoff.png");
const Look kNo = withPicture("*VynNESCoff.png");

using Quitting = Journey;

TEST_F(Quitting, TheConfirmationBlocksTheScreenAndSavesOnYes) {
    startAt();
    // The second press finds the question already open and must not lay another over it.
    back();
    back();
    EXPECT_EQ(count(kConfirmation), 1);
    tap(kItemButton);
    wait(0.5s);
    EXPECT_FALSE(sees(kItemPopup));
    tap(kNo);
    EXPECT_FALSE(sees(kConfirmation));
    EXPECT_FALSE(hasEnded());

    back();
    // Changed in memory only, so the 77 in the file can come from nothing but the save on
    // quitting.
    game::gdm().setItemGem(77);
    tap(kYes);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(saved("ItemGem"), 77);
    EXPECT_THAT(javaCommands(), ElementsAre("start"));
}

TEST_F(Quitting, TheJavaSideMayTakeTheQuestionOver) {
    startAt();
    // None of these codes may hand the question over, not even 98 and 100, the neighbours of 99.
    for (int idle : {0, 51, 98, 100, -7}) code(idle);
    code(99);
    // With the question on the Java side, the second press sends no second "Quit" while the first
    // is unanswered. Code 51 then lets the next press ask again, and code 50 saves and ends the
    // game.
    back();
    back();
    EXPECT_FALSE(sees(kConfirmation));
    EXPECT_THAT(javaCommands(), ElementsAre("start", "Quit"));
    code(51);
    back();
    EXPECT_THAT(javaCommands(), ElementsAre("start", "Quit", "Quit"));

    game::gdm().setItemGem(77);
    code(50);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(saved("ItemGem"), 77);
}

TEST_F(Quitting, BackWorksAgainAfterTheMainScreenWentAwayUnderTheConfirmation) {
    startAt();
    back();
    // The confirmation goes away with the main screen, unanswered. If it still counted as open,
    // the back key would stay dead on the next main screen.
    game::gts().toEndingScene(1);
    wait(3s);
    back();
    EXPECT_FALSE(sees(kConfirmation));
    game::Vynmanager::getInstance().CreatADVideoLayer();  // Its host is gone.
    EXPECT_FALSE(sees(ofClass("VynADVideoLayer")));

    game::gts().toMainSceneFromOther();
    wait(1s);
    back();
    EXPECT_EQ(count(kConfirmation), 1);
}

using JavaCodes = Journey;

TEST_F(JavaCodes, FromAnotherThreadAreEachActedOnOnceByTheGamesOwn) {
    constexpr int kCodes = 50;
    startAt({.gems = 0});
    std::vector<std::thread::id> heardOn;
    scene().listen("ce_MovieCompleteAdChara", [&] { heardOn.push_back(std::this_thread::get_id()); });

    std::thread java([] {
        for (int i = 0; i < kCodes; ++i) game::receiveJavaCode(1);
    });
    // Runs the game while the other thread is sending. The short wait after the join gives codes
    // that came last a frame in which to be acted on.
    wait(0.2s);
    java.join();
    wait(0.1s);
    // Compares number and thread at once: fifty entries, each with this thread's id. At three gems
    // a code, the gems must then come to 150.
    EXPECT_EQ(heardOn, std::vector(kCodes, std::this_thread::get_id()));
    EXPECT_EQ(saved("ItemGem"), 3 * kCodes);
}

}  // namespace
}  // namespace play
