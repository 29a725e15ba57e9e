// Special food and talks: spending them, waiting for them, and refilling them.
#include <cstdio>

#include "engine/widget/Button.h"
#include "game/main/stocks/EndExpLRecoverPop.h"
#include "game/toolkit/Screens.h"
#include "play/Journey.h"
#include "support/Dates.h"

namespace play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kStage = 2;  // Talks are unlocked.

const Look kCountdown = withTextPart(":");
const std::string kBadge = "main_ui_EXP_up_";  // Followed by the count held.

struct Stock {
    std::string name;
    std::string buttonClass;
    std::string offerClass;
    std::string key;
    std::string timerKey;
    std::string videoCommand;
    int videoCode;
};

const Stock kFood{"Food", "ExpLargeButton", "ExpLRecoverPop", "FoodSpecial", "TimeNo6", "ShowVideo_Exp", 4};
const Stock kTalks{"Talks", "TalkButton", "TalkCountRecoverPop", "TalkEvent", "TimeNo7", "ShowVideo_Talk", 3};

class StockJourney : public Journey {
protected:
    explicit StockJourney(const Stock& stock) : stock_(stock) {}

    // `waited` is how much of the next one's hour had passed at launch.
    void startWith(int held, Seconds waited = 0s, int gems = 5) {
        startAt({.stage = kStage,
                 .gems = gems,
                 .saves = {{stock_.key, held}, {"UnlockStoryNow", kEveryEvent}},
                 .store = {{stock_.timerKey, static_cast<long long>(date_ - waited.count())}},
                 .clock = date_});
    }

    Look bar() const { return ofClass(stock_.buttonClass); }
    Look button() const { return anyButton().in(bar()); }
    Look offer() const { return ofClass(stock_.offerClass); }
    Look buyButton() const { return withPicture("btn_l_buy.png").in(offer()); }
    Look videoButton() const { return withPicture("btn_l_move.png").in(offer()); }

    void expectHeld(int count) {
        EXPECT_EQ(saved(stock_.key), count);
        EXPECT_EQ(badge(), kBadge + std::to_string(count) + ".png");
        EXPECT_EQ(sees(kCountdown.in(bar())), count < 3);
    }
    std::string badge() { return pictureOf(withPicture(kBadge + "*").in(bar())); }
    int heldOnBadge() { return std::stoi(badge().substr(kBadge.size())); }
    std::string countdown() { return textOf(kCountdown.in(bar())); }
    // 0 while none is shown.
    double secondsToNext() {
        if (!sees(kCountdown.in(bar()))) return 0;
        int hours = 0, minutes = 0, seconds = 0;
        std::sscanf(countdown().c_str(), "%d:%d:%d", &hours, &minutes, &seconds);
        return hours * 3600.0 + minutes * 60 + seconds;
    }
    // For a case that goes on to the next when the stock has been filled.
    std::string countdownIfShown() { return sees(kCountdown.in(bar())) ? countdown() : "none"; }
    std::vector<std::string> videoCountdowns() { return texts(videoButton()); }

    // Long enough for a spent star cake to reach the gauge, or for a talk to start.
    static constexpr Seconds kSpending = 3.5s;

    // A talk is spent as it starts, so the player need not stay for the rest of it.
    void spend() {
        tap(button());
        wait(kSpending);
        if (stock_.key == kTalks.key) restart();
    }
    void openOffer() {
        wait(1.1s);
        openPopupWith(button());
    }
    // Time away, in the background: the wall clock is all the game has to count it by.
    void passTime(Seconds time) {
        stayAway(time);
        wait(1.1s);
    }
    // While the game runs, a change of the clock counts for nothing.
    void moveClockInPlay(Seconds step) {
        moveClock(step);
        wait(2s);
    }

    // From an empty stock, which the video fills.
    void refillByVideo() {
        startWith(0);
        openOffer();
        tap(videoButton());
        waitUntilGone(offer());
        code(stock_.videoCode);
        wait(0.4s);
    }

    // Plays on that much later, and spends the last one.
    void restartEmpty(Seconds later) {
        kill();
        setSaved(stock_.key, 1);
        restart(later);
        spend();
        if (sees(offer())) closePopup(offer());
    }

    const Stock& stock_;
    double date_ = kFirstEvening;  // Of the launch.
};

class EitherStock : public StockJourney, public testing::WithParamInterface<const Stock*> {
protected:
    EitherStock() : StockJourney(*GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, EitherStock, testing::Values(&kFood, &kTalks),
                         [](const auto& info) { return info.param->name; });

TEST_P(EitherStock, ADoubleTapSpendsOneAndStartsTheHour) {
    startWith(3);
    expectHeld(3);
    doubleTap(button());
    wait(3s);
    restart();
    expectHeld(2);
    EXPECT_THAT(countdown(), StartsWith("0:59:"));

    passTime(1h);
    expectHeld(3);
}

TEST_P(EitherStock, SpendingAnotherKeepsThePartOfTheHourAlreadyWaited) {
    startWith(2, 20min);
    spend();
    restart();
    expectHeld(1);
    EXPECT_THAT(countdown(), StartsWith("0:39:"));
}

TEST_P(EitherStock, ComesBackWhileTheGameIsClosedAndOnlyOnce) {
    startWith(0);
    restart(150min);
    expectHeld(2);
    EXPECT_THAT(countdown(), StartsWith("0:29:"));

    restart();
    expectHeld(2);
    restart(5h);
    expectHeld(3);
}

TEST_P(EitherStock, AClockSetBackNeitherGivesNorLengthensTheWait) {
    startWith(1, 30min);
    moveClockInPlay(-48h);
    expectHeld(1);
    EXPECT_THAT(countdown(), StartsWith("0:29:"));
    passTime(30min);
    expectHeld(2);

    // The next hour had begun before the clock went back; it begins again.
    restart(-24h);
    expectHeld(2);
    EXPECT_THAT(countdown(), testing::AnyOf("1:00:00", StartsWith("0:59:")));
    passTime(1h);
    expectHeld(3);
}

TEST_P(EitherStock, ThreeGemsRefillItOnce) {
    startWith(0, 0s, 7);
    openOffer();
    doubleTap(buyButton());
    expectHeld(3);
    EXPECT_EQ(saved("ItemGem"), 4);
    EXPECT_THAT(texts(ofClass("ShopButton")), ElementsAre("4"));
    EXPECT_FALSE(sees(offer()));
    EXPECT_EQ(count(kNotice), 1);
    EXPECT_FALSE(isEnabled(button()));

    closePopup(kNotice);
    EXPECT_TRUE(isEnabled(button()));
}

TEST_P(EitherStock, TwoGemsDoNotEvenWhenTheSaveHoldsANegativeCount) {
    startWith(-5, 0s, 2);
    openOffer();
    EXPECT_FALSE(isEnabled(buyButton()));
    EXPECT_FALSE(isEnabled(button()));
    closePopup(offer());
    EXPECT_TRUE(isEnabled(button()));
}

TEST_P(EitherStock, NothingIsChargedOnceItHasFilledByItself) {
    startWith(0);
    openOffer();
    passTime(3h);
    for (const Look& refill : {buyButton(), videoButton()}) {
        tap(refill);
        EXPECT_THAT(texts(ofClass("MessagePop")), ElementsAre(StartsWith("You already have 3")));
        closePopup(ofClass("MessagePop"));
    }
    EXPECT_EQ(saved("ItemGem"), 5);
    EXPECT_THAT(javaCommands(), ElementsAre("start"));
}

TEST_P(EitherStock, AVideoRefillsItAndIsLockedForFourHours) {
    startWith(0);
    openOffer();
    doubleTap(videoButton());
    waitUntilGone(offer());
    EXPECT_THAT(javaCommands(), ElementsAre("start", stock_.videoCommand));
    expectHeld(0);

    code(stock_.videoCode);
    code(stock_.videoCode);
    wait(0.4s);
    expectHeld(3);
    EXPECT_EQ(saved("ItemGem"), 5);
    EXPECT_EQ(count(kNotice), 1);
    EXPECT_THAT(texts(kNotice), Contains(StartsWith("Thanks for watching")));

    // The publisher's half hour runs out under the open offer, and unlocks nothing.
    restartEmpty(29min);
    openOffer();
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:30:")));
    EXPECT_FALSE(static_cast<engine::Button&>(find(videoButton())).title()->isVisible());
    wait(1min);
    EXPECT_FALSE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:29:")));

    passTime(210min);
    EXPECT_TRUE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), IsEmpty());
}

// The notice is still to come when the game is killed; the refill and its wait are saved already.
TEST_P(EitherStock, AVideoAnsweredJustBeforeAKillKeepsItsRefillAndItsFourHours) {
    startWith(0);
    openOffer();
    tap(videoButton());
    waitUntilGone(offer());
    code(stock_.videoCode);
    EXPECT_EQ(count(kNotice), 0);
    restart();
    expectHeld(3);

    restartEmpty(0s);
    openOffer();
    EXPECT_FALSE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:59:")));
}

// The answer may reach the game while it runs and the pause follow before another frame; a program in the
// background may be killed at any moment, so the refill must be saved by then.
TEST_P(EitherStock, AVideoAnsweredJustBeforeThePauseOutlivesAKillInTheBackground) {
    startWith(0);
    openOffer();
    tap(videoButton());
    waitUntilGone(offer());
    driver().code(stock_.videoCode);
    background();
    restart();
    expectHeld(3);
}

TEST_P(EitherStock, AClockSetBackNeverLengthensTheFourHoursAfterAVideo) {
    refillByVideo();

    restartEmpty(29min);
    openOffer();
    moveClockInPlay(-24h);
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:30:")));
    closePopup(offer());

    restart(-24h);
    openOffer();
    EXPECT_THAT(videoCountdowns(), ElementsAre(testing::AnyOf("4:00:00", StartsWith("3:59:"))));
    passTime(4h);
    EXPECT_TRUE(isEnabled(videoButton()));
}

// The same rules at any clock that a phone may show.
class AtAnyDate : public StockJourney,
                  public testing::WithParamInterface<std::tuple<const Stock*, support::Date>> {
protected:
    AtAnyDate() : StockJourney(*std::get<0>(GetParam())) { date_ = std::get<1>(GetParam()).seconds; }

    // As network corrections do: every change is undone, and none of it counts.
    void moveClockAndPutItRight() {
        const Seconds steps[] = {-24h, 24h, 1h, -1h, 1h, -1h, kFar, -kFar, -kFar, kFar};
        for (const Seconds step : steps) moveClockInPlay(step);
    }

    static constexpr Seconds kFar{support::kFarChange};
};

INSTANTIATE_TEST_SUITE_P(
    , AtAnyDate, testing::Combine(testing::Values(&kFood, &kTalks), testing::ValuesIn(support::kDates)),
    [](const auto& info) { return std::get<0>(info.param)->name + std::get<1>(info.param).name; });

TEST_P(AtAnyDate, ASpentOneComesBackOnlyOnceItsHourHasPassed) {
    startWith(3);
    spend();
    moveClockAndPutItRight();
    expectHeld(2);
    EXPECT_THAT(countdown(), StartsWith("0:59:"));

    // Left far ahead, the clock still gives nothing, now or at the next launch.
    moveClockInPlay(kFar);
    expectHeld(2);
    restart();
    expectHeld(2);
    EXPECT_THAT(countdown(), StartsWith("0:59:"));
    passTime(1h);
    expectHeld(3);
}

TEST_P(AtAnyDate, AVideoWaitLastsItsFourHoursAndThenStaysEnded) {
    refillByVideo();
    restartEmpty(29min);
    openOffer();
    moveClockAndPutItRight();
    EXPECT_FALSE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:3")));
    closePopup(offer());

    restart();
    openOffer();
    EXPECT_FALSE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:3")));
    wait(1min);  // The publisher's own half hour.
    passTime(210min);
    ASSERT_TRUE(isEnabled(videoButton()));
    closePopup(offer());

    // A phone whose clock is not yet set at launch, then the network's time during play, then a change.
    const Seconds trueTime{now()};
    kill();
    setSaved(stock_.key, 0);
    restart(100s - trueTime);
    moveClockInPlay(trueTime - 100s);
    moveClockInPlay(-kFar);
    openOffer();
    EXPECT_TRUE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), IsEmpty());
    restart();
    openOffer();
    EXPECT_TRUE(isEnabled(videoButton()));
}

// A touch may reach the game after the clock was set and before the frame that notices it.
TEST_P(EitherStock, ASpendTouchedJustAfterAClockChangeStillWaitsItsHour) {
    for (const Seconds change : {-24h, -1h, 1h}) {
        SCOPED_TRACE(change.count());
        startWith(3);
        const Vec2 at = centreOf(button());
        moveClock(change);
        down(at);
        up(at);
        wait(kSpending);
        restart();
        expectHeld(2);
        EXPECT_THAT(countdownIfShown(), StartsWith("0:59:"));
    }
}

// The clock may be set just before the game goes to the background or just after it is back, with no frame
// between: that is still a change during play, and no time away.
TEST_P(EitherStock, AClockChangeAtEitherEdgeOfTimeAwayNeitherGivesNorTakes) {
    struct Case {
        Seconds change;
        bool afterComingBack;
    };
    for (const auto& [change, afterComingBack] :
         {Case{1h, false}, Case{-1h, false}, Case{1h, true}, Case{-1h, true}}) {
        SCOPED_TRACE(std::to_string(change.count()) + (afterComingBack ? " after" : " before"));
        startWith(1, 30min);
        wait(1.1s);
        if (!afterComingBack) moveClock(change);
        background();
        foreground();
        if (afterComingBack) moveClock(change);
        wait(2s);
        expectHeld(1);
        EXPECT_THAT(countdownIfShown(), StartsWith("0:29:"));
    }
}

// A phone shows a reward video over the paused game, and may kill the game before it is resumed: the host
// pauses it once more after the answer, and from then on the refill is kept.
TEST_P(EitherStock, AVideoAnsweredWhilePausedOutlivesAKillAfterTheNextPause) {
    startWith(0);
    openOffer();
    tap(videoButton());
    waitUntilGone(offer());
    background();
    driver().code(stock_.videoCode);
    background();
    restart();
    expectHeld(3);
    restartEmpty(0s);
    openOffer();
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("3:59:")));
}

// Coming back from the background reads the stock as a launch at that moment would, before the first tap.
TEST_P(EitherStock, AReturnReadsAsALaunchAtThatClockWould) {
    struct Case {
        std::string name;
        int held;
        Seconds waited;  // Of the next one's hour, at launch.
        Seconds inPlay;  // Before going away.
        Seconds away;    // By the wall clock, which may go back.
        int heldOnReturn;
    };
    // What the bar shows, then what a tap at once leaves on the disk.
    struct Reading {
        int held = 0;
        double secondsToNext = 0;
        int heldAfterTap = 0;
        double waitedAfterTap = 0;
    };
    const auto readAndTap = [&] {
        Reading reading{.held = heldOnBadge(), .secondsToNext = secondsToNext()};
        tap(button());
        wait(kSpending);
        reading.heldAfterTap = saved(stock_.key);
        reading.waitedAfterTap = now() - double(savedValue(stock_.timerKey).asWhole());
        return reading;
    };
    const Case cases[] = {
        {"under an hour", 1, 0s, 0s, 30min, 1},
        {"over an hour", 0, 0s, 0s, 150min, 2},
        {"long enough to fill it", 1, 0s, 0s, 150min, 3},
        // The hour that came back in play was stored as the start of the next, which now lies ahead.
        {"set back after one came back", 0, 59min, 61s, -30min, 1},
    };
    // The title takes a few seconds of the launch.
    constexpr double kTitleSeconds = 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reading launched;
        for (const bool comeBack : {false, true}) {
            startWith(c.held, c.waited);
            wait(c.inPlay);
            background();
            if (comeBack) {
                moveClock(c.away);
                foreground();
            } else {
                restart(c.away);
            }
            const Reading reading = readAndTap();
            if (!comeBack) {
                launched = reading;
                EXPECT_EQ(reading.held, c.heldOnReturn);
                continue;
            }
            EXPECT_EQ(reading.held, launched.held);
            EXPECT_NEAR(reading.secondsToNext, launched.secondsToNext, kTitleSeconds);
            EXPECT_EQ(reading.heldAfterTap, launched.heldAfterTap);
            EXPECT_NEAR(reading.waitedAfterTap, launched.waitedAfterTap, kTitleSeconds);
        }
    }
}

TEST_P(EitherStock, AVideoWaitThatEndsWhileAwayIsOverForTheFirstTapBack) {
    refillByVideo();
    restart(3h + 58min);
    for (int held = 3; held > 0; --held) spend();
    if (!sees(offer())) openOffer();
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("0:01:")));
    background();
    moveClock(3min);
    foreground();
    forgetEffects();
    tap(videoButton());
    EXPECT_THAT(javaCommands(), ElementsAre(stock_.videoCommand));
}

TEST_P(EitherStock, AVideoThatIsNeverWatchedGivesNothingAndIsLockedForHalfAnHour) {
    startWith(0);
    openOffer();
    tap(videoButton());
    restart(29min + 30s);
    expectHeld(0);

    openOffer();
    EXPECT_FALSE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), ElementsAre(StartsWith("0:00:")));
    wait(30s);
    EXPECT_TRUE(isEnabled(videoButton()));
    EXPECT_THAT(videoCountdowns(), IsEmpty());
}

class SpecialFood : public StockJourney {
protected:
    SpecialFood() : StockJourney(kFood) {}
};

// No food falls under the offer, so no later save can be counted on.
TEST_F(SpecialFood, EatingTheLastOneOpensTheOfferWithItsExperienceSaved) {
    startWith(1);
    spend();
    EXPECT_TRUE(sees(offer()));
    kill();
    EXPECT_GT(saved("Experience"), 0);
}

// No button of the game opens it.
TEST_F(SpecialFood, TheNoticeInWordsFitsItsPopupInEveryLanguageAndClosesWithZero) {
    using Kind = game::EndExpLRecoverPop::Kind;
    const Look notice = ofClass("EndExpLRecoverPop");
    for (const char* language : {"ja", "en", "zh-Hans", "zh-Hant", "ko"}) {
        startAt({.language = language});
        const std::string refilled = game::text(game::KEY_TEXT::SpecialFoodRefilled);
        const std::pair<Kind, std::string> messages[] = {
            {Kind::ForGems, refilled},
            {Kind::ForVideo, game::text(game::KEY_TEXT::VideoThanks) + "\n\n" + refilled},
            {Kind::AlreadyFull, game::text(game::KEY_TEXT::SpecialFoodAlreadyFull)}};
        for (const auto& [kind, message] : messages) {
            SCOPED_TRACE(message);
            int closeCode = -1;
            game::openPopup(scene(), game::EndExpLRecoverPop::create(), {.z = 1000}, [&](int code) {
                closeCode = code;
            }).init(kind);
            wait(kPopupOpening);
            EXPECT_THAT(texts(notice), ElementsAre(message));
            const Node& words = find(anyText().in(notice));
            EXPECT_LT(words.size().width, words.parent()->size().width);
            EXPECT_LT(words.size().height, words.parent()->size().height);
            closePopup(notice);
            EXPECT_EQ(closeCode, 0);
        }
    }
}

TEST_F(SpecialFood, TheReminderIsSetForWhenAllAreBackAndGoesWithARefill) {
    startWith(3);
    const double firstEaten = now();
    for (int eaten = 1; eaten <= 3; ++eaten) {
        forgetEffects();
        const double due = firstEaten + eaten * 3600 - now();
        spend();
        ASSERT_EQ(effects().java.size(), 2u);
        EXPECT_EQ(effects().java[0].method, "cancelLocalNotification");
        const engine::Value::List reminder = javaCalls("setLocalNotification").at(0);
        EXPECT_THAT(reminder.at(0).asText(), StartsWith("Three star cakes"));
        EXPECT_NEAR(reminder.at(1).asInt(), due, 1.5);
        EXPECT_EQ(reminder.at(2).asInt(), 888888608);
        passTime(10min);
    }

    forgetEffects();
    tap(buyButton());
    EXPECT_THAT(javaCalls("cancelLocalNotification"), ElementsAre(ElementsAre(888888608)));
}

TEST_F(SpecialFood, NoReminderIsSetWhileTheyAreSwitchedOff) {
    startAt({.saves = {{"NotifEnabled", false}}});
    spend();
    expectHeld(2);
    EXPECT_THAT(javaCalls("setLocalNotification"), IsEmpty());
}

class TalkLock : public StockJourney {
protected:
    TalkLock() : StockJourney(kTalks) {}
};

TEST_F(TalkLock, HoldsUntilItsPiecesHaveFallen) {
    const Look piece = withPicture("mai_ui_lock_*");
    startAt();
    post("ce_GameStart");
    EXPECT_EQ(count(piece), 5);
    EXPECT_FALSE(isEnabled(button()));
    EXPECT_FALSE(sees(withPicture("main_ui_EXP_up_*").in(bar())));

    game::gdm().setUnlockTalk(true);
    post("ce_TalkMenuUnlockUpdate");
    wait(0.85s);
    EXPECT_EQ(count(piece), 2);
    EXPECT_FALSE(isEnabled(button()));
    wait(0.2s);
    EXPECT_EQ(count(piece), 0);
    EXPECT_TRUE(isEnabled(button()));
    expectHeld(3);
}

TEST_F(TalkLock, WhenPlayStopsAsItFallsTheButtonWaitsWithTheRestOfTheBar) {
    startAt();
    game::gdm().setUnlockTalk(true);
    post("ce_TalkMenuUnlockUpdate");
    tap(kSettingsButton);
    wait(1.1s);
    expectHeld(3);
    EXPECT_FALSE(isEnabled(button()));
    closePopup(ofClass("SettingPop"));
    EXPECT_TRUE(isEnabled(button()));
}

}  // namespace
}  // namespace play
