/*
 * Checks how gems are spent and earned through the item popup and the shop. Tests launch with a
 * chosen balance, open a popup, tap its buttons or post the events that answer a purchase or a
 * video, and compare the saved gems and stocks with the buttons and texts on screen. Purchases are
 * held to a cap of 9999, while video rewards may pass it and stop only at the largest int.
 */
#include <climits>

#include "game/main/items/Gems.h"
#include "play/Journey.h"

namespace play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Items : public Journey {
protected:
    // Relies on the actions being consecutive numbers. A button not on the screen ends the test,
    // because isEnabled has to find it.
    std::vector<int> enabledActions() {
        std::vector<int> enabled;
        for (int action = kBonusTime; action <= kBuyTea; ++action) {
            if (isEnabled(itemButton(action))) enabled.push_back(action);
        }
        return enabled;
    }
};

TEST_F(Items, EachDrinkIsPaidForAndServedOnceHoweverFastTheTaps) {
    startAt({.emotion = 5000, .gems = 7});
    // Each row holds the state after its drink and starts from the row before. Milk adds 450 to
    // the emotion and tea takes 450 away; using takes one from the stock, buying costs 3 gems
    // instead.
    const struct {
        ItemAction action;
        int gems, milks, teas, emotion;
    } servings[] = {{kUseMilk, 7, 1, 2, 5450},
                    {kBuyMilk, 4, 1, 2, 5900},
                    {kUseTea, 4, 1, 1, 5450},
                    {kBuyTea, 1, 1, 1, 5000}};

    for (const auto& after : servings) {
        SCOPED_TRACE(after.action);
        openPopupWith(kItemButton);
        tap(itemButton(after.action));
        // Neither a repeated tap nor a tap on another drink may serve a second one while the popup
        // closes.
        tap(itemButton(after.action));
        tap(itemButton(kUseTea));
        wait(3s);
        EXPECT_FALSE(sees(kItemPopup));
        EXPECT_EQ(saved("ItemGem"), after.gems);
        EXPECT_EQ(saved("ItemEmoLike"), after.milks);
        EXPECT_EQ(saved("ItemEmoHate"), after.teas);
        EXPECT_EQ(saved("Emotion"), after.emotion);
        EXPECT_THAT(texts(ofClass("ShopButton")), ElementsAre(std::to_string(after.gems)));
    }
}

TEST_F(Items, BonusTimeCostsFiveGems) {
    startAt({.gems = 1'234'567});
    openPopupWith(kItemButton);
    EXPECT_THAT(texts(kItemPopup), Contains(StartsWith("1,234,567 ")));
    tap(itemButton(kBonusTime));
    tap(itemButton(kBonusTime));
    waitUntil(withText("Shake, or press Space!"));
    // The second tap must not take five more.
    EXPECT_EQ(saved("ItemGem"), 1'234'562);
}

TEST_F(Items, OnlyWhatThePlayerCanPayForIsOffered) {
    startAt({.gems = 4, .saves = {{"ItemEmoLike", 0}}});
    openPopupWith(kItemButton);
    EXPECT_THAT(enabledActions(), ElementsAre(kGemVideo, kBuyMilk, kUseTea, kBuyTea));

    // A negative stock counts as none, and 2 gems do not pay for a drink at 3.
    startAt({.gems = 2, .saves = {{"ItemEmoHate", INT_MIN}}});
    openPopupWith(kItemButton);
    EXPECT_THAT(enabledActions(), ElementsAre(kGemVideo, kUseMilk));
}

TEST_F(Items, TheGemVideoPaysAndThenRestsForFiveMinutes) {
    startAt();
    openPopupWith(kItemButton);
    tap(itemButton(kGemVideo));
    waitUntilGone(kItemPopup);
    tap(*all(anyButton().in(ofClass("VynADVideoLayer"))).front());
    ASSERT_THAT(javaCommands(), Contains("ShowVideo_Item"));
    code(1);

    restart(4min + 40s);
    EXPECT_EQ(saved("ItemGem"), 8);
    openPopupWith(kItemButton);
    EXPECT_FALSE(isEnabled(itemButton(kGemVideo)));
    // About 20 seconds of the five minutes are left.
    EXPECT_THAT(texts(itemButton(kGemVideo)), Contains(StartsWith("0:00:")));
    wait(20s);
    EXPECT_TRUE(isEnabled(itemButton(kGemVideo)));
}

class Shop : public Journey {
protected:
    void openShop() {
        post("ce_PopShopOpen");
        wait(0.5s);
    }
    Look pack(int number) const { return anyButton().tagged(number + 1).in(shop_); }

    const Look shop_ = ofClass("ShopPopup");
    const Look videoRow_ = ofClass("ShopMovieAdButton");
    const Look video_ = anyButton().in(videoRow_);
    const Look close_ = kCross.in(shop_);
};

TEST_F(Shop, CanBeLeftWhenNobodyAnswersAndGrantsNothing) {
    startAt();
    for (const Look& request : {pack(1), pack(4), video_}) {
        SCOPED_TRACE(request.description);
        openShop();
        tap(request);
        wait(2.9s);
        // An unanswered request locks the popup for three seconds: at 2.9 the cross is still off,
        // at 3.1 it works again.
        EXPECT_FALSE(isEnabled(close_));
        wait(0.2s);
        EXPECT_TRUE(isEnabled(request));
        EXPECT_FALSE(sees(ofClass("ColourLayer").tagged(18).in(shop_)));
        tap(close_);
        waitUntilGone(shop_);
        EXPECT_TRUE(isEnabled(kItemButton));
    }
    background();
    EXPECT_EQ(saved("ItemGem"), 5);
    EXPECT_THAT(javaCommands(), ElementsAre("start"));
}

TEST_F(Shop, RefusesAPackThatWouldOverfillThePurse) {
    // The first pack holds 5: 9994 + 5 just fits 9999, 9995 + 5 does not, and INT_MAX must not
    // wrap round to a small sum.
    for (const auto& [gems, refusals] : {std::pair{9994, 0u}, {9995, 1u}, {INT_MAX, 1u}}) {
        SCOPED_TRACE(gems);
        startAt({.gems = gems});
        openShop();
        tap(pack(1));
        tap(pack(1));
        EXPECT_EQ(boxes().size(), refusals);
        // An accepted request locks the cross until the purchase ends; a refused one leaves it
        // alone.
        EXPECT_EQ(isEnabled(close_), refusals > 0);

        post("IAPEndCallbackForPop", 3);
        EXPECT_TRUE(isEnabled(close_));
    }
}

TEST_F(Shop, ItsTotalShowsAFinishedPurchase) {
    startAt({.gems = 1000});
    openShop();
    tap(pack(2));
    game::grantBoughtGems(25);
    post("IAPEndCallbackForPop", 0);
    // The shop has to show 1000 + 25 once the callback has come, though it was opened at 1000.
    EXPECT_THAT(texts(shop_), Contains(StartsWith("1,025 ")));
}

TEST_F(Shop, OneMoonstoneIsCountedInTheSingularWhereTheLanguageHasOne) {
    const struct {
        const char* language;
        int gems;
        const char* total;
        const char* firstPack;
    } purses[] = {
        {"en", 1, "1 stone", "5 stones"}, {"en", 4, "4 stones", "5 stones"}, {"ja", 1, "1 個", "5 個"}};

    for (const auto& [language, gems, total, firstPack] : purses) {
        SCOPED_TRACE(total);
        startAt({.gems = gems, .language = language});
        openPopupWith(kItemButton);
        EXPECT_THAT(texts(kItemPopup), Contains(total));
        closePopup(kItemPopup);
        openShop();
        EXPECT_THAT(texts(shop_), Contains(total));
        EXPECT_THAT(texts(shop_), Contains(firstPack));
    }
}

TEST_F(Shop, AWatchedVideoPaysPastTheCapAndThenRestsForFourHours) {
    startAt({.gems = 9999});
    openShop();
    tap(video_);
    post("ce_MovieCompleteShopButton", false);
    EXPECT_EQ(saved("ItemGem"), 9999);

    wait(0.6s);
    tap(video_);
    post("ce_MovieCompleteShopButton", true);
    EXPECT_EQ(saved("ItemGem"), 10'002);
    EXPECT_THAT(texts(shop_), Contains(StartsWith("10,002 ")));
    EXPECT_TRUE(isEnabled(close_));
    waitUntil(kNotice);

    restart(3h + 50min);
    openShop();
    EXPECT_THAT(texts(videoRow_), Contains(StartsWith("Next in 0:09:")));
    tap(pack(1));
    post("IAPEndCallbackForPop", 3);
    // The end of a purchase must not wake the resting video button as well.
    EXPECT_FALSE(isEnabled(video_));

    stayAway(10min);
    // Leaves the row a moment to notice that the time is up.
    wait(1.1s);
    EXPECT_TRUE(isEnabled(video_));
    EXPECT_EQ(saved("MovieAdEnable01"), 1);
}

TEST_F(Shop, AVideoRewardNeverWrapsThePurseRound) {
    startAt({.gems = INT_MAX - 1});
    openShop();
    post("ce_MovieCompleteShopButton", true);
    // INT_MAX - 1 + 3 would overflow, so the reward stops at INT_MAX.
    EXPECT_EQ(saved("ItemGem"), INT_MAX);
}

}  // namespace
}  // namespace play
