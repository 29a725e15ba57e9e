/*
 * Follows the guide character that walks onto the main screen, stands for a while, offers a video
 * for gems and leaves, and checks the pauses between its visits. The tests drive the game by
 * waiting, tapping, posting events and moving the clock, then compare elapsed time, saved keys and
 * commands sent to Java. Later tests call offers directly on their controllers or add their nodes
 * to the main layer.
 */
#include "game/data/Services.h"
#include "game/main/MainLayer.h"
#include "game/main/popups/EvolutionPop.h"
#include "game/platform/guide/AdCharaController.h"
#include "game/platform/guide/InfoCharaController.h"
#include "game/platform/publisher/VynADVideoBTN.h"
#include "game/shell/TransScenes.h"
#include "play/Journey.h"

namespace play {
namespace {

using testing::ElementsAre;

const Look kGuide = withPicture("info_chara_0*");
const Look kOffer = ofClass("VynADLayerForChara");
const Look kPlay = withPicture("*VynShowADoff.png");
const Look kDecline = withPicture("*VynADCloseoff.png");

class Guide : public Journey {
protected:
    static Vec2 standingPoint() { return engine::canvasCentre() + Vec2{-187, -248}; }
    // Only x is compared, since the guide walks in and out sideways; while it walks, x differs
    // from that of the standing point.
    bool stands() { return sees(kGuide) && std::abs(centreOf(kGuide).x - standingPoint().x) < 0.01f; }

    void waitForVisit() {
        // The pause between visits is about 150 seconds, far beyond the default patience of 20.
        waitUntil([this] { return stands(); }, 200s);
    }
    // A game whose guide comes at once.
    void startVisited(Start start = {}) {
        // Replaces any store the caller passed, so only the other fields of Start carry over.
        start.store = {{"GameTime", 1}};
        startAt(start);
        waitForVisit();
    }
    double secondsUntilVisit() {
        const double from = now();
        waitForVisit();
        return now() - from;
    }
};

TEST(GuideChoice, FollowsTheWeights) {
    // The bound 0.97 still belongs to guide 0, and 0.9701 is the first draw listed for guide 1.
    for (const auto& [draw, guide] : {std::pair{0.0f, 0}, {0.97f, 0}, {0.9701f, 1}, {0.996f, 2}}) {
        EXPECT_EQ(game::chooseGuide(draw), guide) << draw;
    }
}

TEST_F(Guide, ANewPlayerTapsItWatchesTheVideoAndGetsThreeGems) {
    startAt({.gems = 5});
    // 31 seconds of waiting and 3.5 of walking in.
    EXPECT_NEAR(secondsUntilVisit(), 31 + 3.5, 1.1);

    tap(standingPoint());
    tap(standingPoint() + Vec2{-60, -60});
    EXPECT_EQ(count(kOffer), 1);
    // The tap stamps the wall clock, from which the pause before the next visit is counted.
    EXPECT_NEAR(saved("InfoCharaStartTime"), now(), 1.1);
    doubleTap(kPlay);
    EXPECT_FALSE(sees(kOffer));
    EXPECT_THAT(javaCommands(), ElementsAre("start", "ShowVideo_InfoChara"));
    EXPECT_EQ(saved("ItemGem"), 5);

    code(1);
    EXPECT_EQ(saved("ItemGem"), 8);
    EXPECT_FALSE(sees(kNotice));
    waitUntil(kNotice, 0.4s);
    closePopup(kNotice);

    waitUntilGone(kGuide);
    EXPECT_NEAR(secondsUntilVisit(), 150 + 3.5, 1.5);
}

TEST_F(Guide, IgnoredItLeavesAfterTwoMinutesAndCannotBeTappedOnItsWay) {
    startVisited({.saves = {{"InfoTimerLongFlg", true}}});
    // The checks at 118 and 121 seconds lie on either side of the two minutes the guide stays.
    wait(118s);
    EXPECT_TRUE(stands());
    wait(3s);
    EXPECT_GT(centreOf(kGuide).x, standingPoint().x);
    tap(kGuide);
    EXPECT_FALSE(sees(kOffer));
    EXPECT_EQ(saved("InfoTimerLongFlg"), 0);
}

TEST_F(Guide, CancelledOnItsWayInItWalksOnWithoutStopping) {
    startAt({.store = {{"GameTime", 1}}});
    waitUntil(kGuide);
    wait(1s);
    const float x = centreOf(kGuide).x;
    post("ce_InfoCharaShowCancel");
    wait(0.1s);
    // About 150 units a second: between 5 and 25 units further on, the guide has neither stopped
    // nor turned back.
    EXPECT_NEAR(centreOf(kGuide).x, x + 15, 10);
    waitUntilGone(kGuide, 5s);
    EXPECT_NEAR(secondsUntilVisit(), 150 + 3.5, 1.5);
}

TEST_F(Guide, WhilePlayIsStoppedItNeitherComesNorAnswers) {
    startAt();
    post("ce_GameStop");
    wait(60s);
    EXPECT_FALSE(sees(kGuide));
    post("ce_GameStart");
    // The first wait of 31 seconds ran out during the stop, so only the walk remains.
    EXPECT_NEAR(secondsUntilVisit(), 3.5, 0.1);

    post("ce_GameStop");
    tap(kGuide);
    EXPECT_FALSE(sees(kOffer));
}

TEST_F(Guide, ItsWaitOutlivesARestartButNotAClockSetBack) {
    startVisited();
    tap(kGuide);
    tap(kDecline);
    EXPECT_THAT(javaCommands(), ElementsAre("start"));
    const double tapped = now();
    restart(60s);
    waitForVisit();
    // The 60 seconds the clock moved during the restart count towards the pause, which is measured
    // from the tap.
    EXPECT_NEAR(now() - tapped, 151 + 3.5, 1.5);

    tap(kGuide);
    restart(-24h);
    // The saved start now lies a day ahead, and the guide must not wait for the clock to catch up.
    EXPECT_LT(secondsUntilVisit(), 6);
}

using GemVideo = Guide;

TEST_F(GemVideo, EveryCodePaysBeyondTheShopsLimitAndTheSumSaturates) {
    constexpr int kMost = std::numeric_limits<int>::max();
    startAt({.gems = kMost - 7});
    // Each code pays 3: kMost - 7 becomes kMost - 4, then kMost - 1, and the third payment stops
    // at kMost.
    code(1);
    code(2);
    EXPECT_EQ(saved("ItemGem"), kMost - 1);
    code(2);
    EXPECT_EQ(saved("ItemGem"), kMost);
}

TEST_F(GemVideo, ANewMainScreenPaysOnceAndTheTitleNotAtAll) {
    startAt({.gems = 5});
    // restart() would go through the title, where the code has to arrive this time.
    kill();
    launch();
    waitUntil(ofClass("TitleLayer"));
    code(1);
    passTitle();
    EXPECT_EQ(saved("ItemGem"), 5);

    game::gts().toMainSceneFromOther();
    wait(1s);
    code(1);
    // 8 and not 11: the main screen that was replaced must not pay as well.
    EXPECT_EQ(saved("ItemGem"), 8);
}

// What follows is complete, but the game opens none of it.
using UnusedOffers = Guide;

TEST_F(UnusedOffers, ThePostOfferCountsDownAndSendsTheGuideAway) {
    startVisited({.gems = 5});
    find<game::InfoCharaController>().checkShowPopup();
    const Look popup = ofClass("InfoSnsPop");
    wait(0.5s);
    EXPECT_EQ(count(withPicture("bonus_count_9.png").in(popup)), 2) << "Two digits cannot tell 119";
    wait(78s);
    // The nodes come back to front, here the tens before the units, so the popup reads 42 after
    // 78.5 seconds.
    const auto digits = all(withPicture("bonus_count_*").in(popup));
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(hosts::pictureOf(*digits[0]), "bonus_count_4.png");
    EXPECT_EQ(hosts::pictureOf(*digits[1]), "bonus_count_2.png");

    tap(withPicture("pb_l_*").in(popup));
    waitUntilGone(popup);
    EXPECT_EQ(saved("InfoTimerLongFlg"), 1);
    waitUntilGone(kGuide, 5s);

    post("ce_TwitterCompleteInfoChara", false);
    post("ce_MovieCompleteInfoChara", false);
    EXPECT_EQ(saved("ItemGem"), 5);
    post("ce_TwitterCompleteInfoChara", true);
    waitUntil(kNotice, 0.2s);
    post("ce_MovieCompleteInfoChara", true);
    // 5 + 3 + 3: both deeds pay although the popup has gone.
    EXPECT_EQ(saved("ItemGem"), 11);
}

TEST_F(UnusedOffers, AnOfferThatIsClosedOrRunsOutLetsPlayGoOn) {
    const Look icon = withPicture("btn_info_twitter.png");
    startVisited();
    // The picture hangs directly below its InfoChara; the cast is unchecked and relies on that.
    static_cast<game::InfoChara*>(find(kGuide).parent())->showIcon();
    EXPECT_TRUE(sees(icon));
    find<game::InfoCharaController>().showInfoMoviePop();
    wait(0.5s);
    tap(withPicture("btn_l_move.png"));
    closePopup(ofClass("InfoMoviePop"));
    waitUntilGone(kGuide, 5s);

    waitForVisit();
    EXPECT_FALSE(sees(icon));
    find<game::InfoCharaController>().checkShowPopup();
    waitUntilGone(ofClass("InfoSnsPop"), 122s);
    waitUntilGone(kGuide, 5s);
    waitForVisit();
    EXPECT_THAT(javaCommands(), ElementsAre("start"));
}

TEST_F(UnusedOffers, TheEvolutionPopupRewardsAVideoAndAPost) {
    for (const char* deed :
         {game::CUSTOM_EVENT_MOVIE_COMPLETE_EVOLUTION_POP, game::CUSTOM_EVENT_TWITTER_COMPLETE_EVOLUTION}) {
        SCOPED_TRACE(deed);
        startAt({.gems = 5});
        find<game::MainLayer>().add(game::EvolutionPop::create(), 100);
        post(deed, false);
        post(deed, true);
        EXPECT_EQ(saved("ItemGem"), 8);
        waitUntil(kNotice, 0.4s);
    }
}

TEST_F(UnusedOffers, TheAdCharacterPeepsThreeTimesUnlessTappedOrCancelled) {
    const Look character = withPicture("ad_chara_*");
    const Look popup = ofClass("AdCharaMoviePop");
    const auto callOut = [this] { find<game::AdCharaController>().startShowChara(); };
    startAt();
    EXPECT_FALSE(sees(character));

    callOut();
    // Kept for the tap after the cancel, when there is no character left to find.
    const Vec2 spot = centreOf(character);
    const double from = now();
    waitUntilGone(character);
    // Three peeps of 2.7 seconds and 2 more make 10.1 seconds.
    EXPECT_NEAR(now() - from, 3 * 2.7 + 2, 0.1);

    callOut();
    post("ce_AdCharaShowCancel");
    EXPECT_FALSE(sees(character));
    tap(spot);
    EXPECT_FALSE(sees(popup));

    callOut();
    tap(spot);
    EXPECT_THAT(sounds(), testing::Contains("se_ad_speak.mp3"));
    closePopup(popup);
    waitForVisit();  // Play goes on.
}

TEST_F(UnusedOffers, TheSideButtonSlidesInAndLeavesByItselfOrAfterATap) {
    const Look tab = withPicture("*VynADBTN.png");
    const auto slideIn = [this] {
        find<game::MainLayer>().add(
            game::VynADVideoBTN::create({.y = 700, .staySeconds = 3, .takesTouches = true}), 100);
        wait(2s);
    };
    startAt();
    slideIn();
    const engine::Rect box = find(tab).boxOnCanvas();
    EXPECT_NEAR(box.x + box.width, engine::canvasSize().width, 0.01);
    tap(tab);
    EXPECT_TRUE(sees(ofClass("VynADVideoLayer")));
    tap(kDecline);
    wait(2s);
    EXPECT_FALSE(sees(tab));

    slideIn();
    // Four seconds after its creation the button is still there, and at 6.5 it has gone, so
    // staySeconds does not cover its whole time on screen.
    wait(2s);
    EXPECT_TRUE(sees(tab));
    wait(2.5s);
    EXPECT_FALSE(sees(tab));
    EXPECT_NEAR(saved("SideButtonStartTime"), now(), 2);
}

// The guide's pause after a visit follows a change of the clock during play, as the timers' waits do.
TEST_F(Guide, TheGuidesPauseIsNotEndedByAClockSetBackDuringPlay) {
    startAt({.store = {{"GameTime", 1}}});
    waitUntil(kGuide, 200s);
    wait(5s);
    tap(kGuide);
    tap(kDecline);
    wait(3s);
    moveClock(-24h);
    wait(2s);
    restart(30s);
    // About 35 seconds of the 150 have passed by now; had the change of clock ended the pause, the
    // guide would come within a few seconds.
    const double from = now();
    waitUntil([&] { return sees(kGuide); }, 200s);
    EXPECT_GT(now() - from, 60) << "InfoCharaStartTime " << saved("InfoCharaStartTime") << " now "
                                << int(now());
}

}  // namespace
}  // namespace play
