// What the main screen does between meals: special food, drinks, bonus time and its own popups.
#include "play/MainScreenJourney.h"

namespace play {
namespace {

class SideFlows : public MainScreenJourney {
protected:
    enum ItemButton { kBonusTime = 1, kUseLike = 3, kUseHate = 5 };

    // With its timer only just started, so that no other comes back.
    void startWithOneSpecialFood(int experience) {
        startAt({.experience = experience,
                 .saves = {{"FoodSpecial", 1}, {"UnlockTalk", true}},
                 .store = {{"TimeNo6", int(kFirstEvening)}}});
    }
    void chooseItem(ItemButton button) {
        if (!sees(ofClass("ItemPop"))) tap(withPicture("main_ui_item.png"));
        wait(0.5s);
        tap(anyButton().tagged(button).in(ofClass("ItemPop")));
    }
    std::string bonusDigits() {
        std::string digits;
        for (const Node* digit : all(withPicture("bonus_count_?.png")))
            digits += hosts::pictureOf(*digit)->at(12);
        return digits;
    }
};

TEST_F(SideFlows, ASpecialFoodHoldsPlayUntilItIsCountedAndTheLastOneBringsTheOffer) {
    startAt();
    tap(specialFoodButton());
    post("ce_GameStart");
    wait(1.9s);
    EXPECT_FALSE(isPlaying());
    wait(0.2s);
    EXPECT_TRUE(isPlaying());

    startWithOneSpecialFood(0);
    tap(specialFoodButton());
    waitUntil(ofClass("ExpLRecoverPop"));
    EXPECT_FALSE(isPlaying());
    closePopup("ExpLRecoverPop");
    EXPECT_TRUE(isPlaying());
}

TEST_F(SideFlows, TheLastSpecialFoodBringsAStoryInsteadWhenItPassesAMark) {
    startWithOneSpecialFood(kFirstMark - 1);
    tap(specialFoodButton());
    readEvent(1, 2);
    EXPECT_TRUE(isPlaying());
}

TEST_F(SideFlows, TheDrinkIconExplainsOnceAndThenLeadsStraightToTheItems) {
    const Look icon = withPicture("main_ui_item_attention.png");
    startAt({.stage = 8, .emotion = 100, .saves = {{"ShowAttention", 1}}});
    tap(icon);
    wait(0.5s);
    tap(withText(game::ParamLoader::getParamText(game::KEY_TEXT::EmotionHintItems)));
    waitUntilGone(ofClass("EmoAttentionPop"));
    EXPECT_FALSE(isPlaying());

    chooseItem(kUseLike);
    wait(0.5s);
    EXPECT_EQ(count(withPicture("esa_like.png")), 8);
    wait(1s);
    EXPECT_EQ(saved("Emotion"), 550);
    EXPECT_TRUE(isPlaying());

    restart();
    tap(icon);
    EXPECT_TRUE(sees(ofClass("ItemPop")));
    chooseItem(kUseHate);
    wait(1.5s);
    EXPECT_EQ(saved("Emotion"), 100);
}

TEST_F(SideFlows, ADoubleTapOnTheTopBarOpensOnePopupAndARepeatedRequestReusesIt) {
    startAt();
    tap(withPicture("main_ui_menu_set.png"));
    tap(withPicture("main_ui_menu_help.png"));
    post("ce_EenuMainTwitter");
    EXPECT_EQ(count(ofClass("SettingPop")), 1);
    EXPECT_FALSE(sees(ofClass("HelpPop")));
    closePopup("SettingPop");
    EXPECT_TRUE(isPlaying());
}

TEST_F(SideFlows, EachShakeOfBonusTimeDropsOneFood) {
    startAt({.gems = 6, .saves = {{"FoodNormal", 20}}});
    chooseItem(kBonusTime);
    wait(0.5s);
    EXPECT_EQ(saved("ItemGem"), 1);
    EXPECT_FALSE(sees(specialFoodButton()));

    for (const char* digits : {"3", "2", "1"}) {
        EXPECT_EQ(bonusDigits(), digits);
        shake();  // Too early.
        wait(1s);
    }
    for (const char* digits : {"10", "09", "08", "07", "06", "05", "04", "03", "02", "01", "00"}) {
        EXPECT_EQ(bonusDigits(), digits);
        EXPECT_FALSE(isPlaying());
        shake(2);
        post("ce_GameStart");
        wait(1s);
    }
    shake();  // Too late.
    wait(5s);
    EXPECT_EQ(count(lyingFood()), 42);
    EXPECT_EQ(saved("FoodNormal"), 42);
    EXPECT_TRUE(isPlaying());
    EXPECT_TRUE(sees(specialFoodButton()));
    EXPECT_TRUE(sees(ofClass("ExpCounter")));
    EXPECT_FALSE(sees(ofClass("BonusLayer")));
}

TEST_F(SideFlows, TheFloorHoldsThreeHundredFoodsHoweverHardOneShakes) {
    startAt();
    chooseItem(kBonusTime);
    wait(4s);
    shake(400);
    wait(12s);
    EXPECT_EQ(saved("FoodNormal"), 300);
}

TEST_F(SideFlows, BonusTimeBoughtOverAStoryBeginsWhenTheStoryIsOver) {
    startAt({.stage = 8, .experience = 985, .saves = {{"ShowAttention", 0b11}, {"UnlockTalk", true}}});
    eatOneFood();
    tap(withPicture("main_ui_item_attention.png"));
    chooseItem(kBonusTime);
    EXPECT_FALSE(sees(ofClass("BonusLayer")));
    readEvent(8, 2);
    EXPECT_TRUE(sees(ofClass("BonusLayer")));
    wait(15s);
    EXPECT_TRUE(isPlaying());
}

}  // namespace
}  // namespace play
