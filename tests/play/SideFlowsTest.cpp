// What the main screen does between meals: special food, drinks, bonus time and its own popups.
#include "play/MainScreenJourney.h"

namespace play {
namespace {

// Adds to the main screen fixture a start with a single special food, a way to pick from the item
// popup, and a reader for the countdown of bonus time.
class SideFlows : public MainScreenJourney {
protected:
    // With its timer only just started, so that no other comes back.
    void startWithOneSpecialFood(int experience) {
        startAt({.experience = experience,
                 .saves = {{"FoodSpecial", 1}, {"UnlockTalk", true}},
                 .store = {{"TimeNo6", int(kFirstEvening)}}});
    }
    void chooseItem(ItemAction action) {
        // The popup may be open already, as after a tap on the drink icon. The wait lets it finish
        // opening before the item is tapped.
        if (!sees(kItemPopup)) tap(kItemButton);
        wait(kPopupOpening);
        tap(itemButton(action));
    }
    std::string bonusDigits() {
        std::string digits;
        // Takes the character before the dot: "bonus_count_7.png" gives 7. Two pictures side by
        // side give two digits, such as "09".
        for (const std::string& picture : pictures(withPicture("bonus_count_?.png")))
            digits += picture.at(picture.find('.') - 1);
        return digits;
    }
};

TEST_F(SideFlows, ASpecialFoodHoldsPlayUntilItIsCountedAndTheLastOneBringsTheOffer) {
    startAt();
    tap(kSpecialFoodButton);
    // A start posted in the middle of the count must not release play, which stays held at 1.9
    // seconds and is free at 2.1.
    post("ce_GameStart");
    wait(1.9s);
    EXPECT_FALSE(isPlaying());
    wait(0.2s);
    EXPECT_TRUE(isPlaying());

    startWithOneSpecialFood(0);
    tap(kSpecialFoodButton);
    waitUntil(ofClass("ExpLRecoverPop"));
    EXPECT_FALSE(isPlaying());
    closePopup(ofClass("ExpLRecoverPop"));
    EXPECT_TRUE(isPlaying());
}

TEST_F(SideFlows, TheLastSpecialFoodBringsAStoryInsteadWhenItPassesAMark) {
    // The same last food, but one point below a mark. The story takes the place of the offer, and
    // play resumes right after it.
    startWithOneSpecialFood(kFirstMark - 1);
    tap(kSpecialFoodButton);
    readEvent(1, 2);
    EXPECT_TRUE(isPlaying());
}

TEST_F(SideFlows, TheDrinkIconExplainsOnceAndThenLeadsStraightToTheItems) {
    const Look icon = withPicture("main_ui_item_attention.png");
    startAt({.stage = 8, .emotion = 100, .saves = {{"ShowAttention", 1}}});
    tap(icon);
    wait(0.5s);
    // Tapping the hint leads on to the item popup, so play is still stopped when the explanation
    // has gone.
    tap(withText(game::ParamLoader::getParamText(game::KEY_TEXT::EmotionHintItems)));
    waitUntilGone(ofClass("EmoAttentionPop"));
    EXPECT_FALSE(isPlaying());

    chooseItem(kUseMilk);
    wait(0.5s);
    EXPECT_EQ(count(withPicture("esa_like.png")), 8);
    wait(1s);
    // Milk adds 450 to the 100. Tea later takes the same 450 away, which leads back to 100.
    EXPECT_EQ(saved("Emotion"), 550);
    EXPECT_TRUE(isPlaying());

    restart();
    tap(icon);
    // The explanation has been seen and the restart kept that, so the icon now opens the items
    // directly.
    EXPECT_TRUE(sees(kItemPopup));
    chooseItem(kUseTea);
    wait(1.5s);
    EXPECT_EQ(saved("Emotion"), 100);
}

TEST_F(SideFlows, ADoubleTapOnTheTopBarOpensOnePopupAndARepeatedRequestReusesIt) {
    startAt();
    tap(kSettingsButton);
    // The second tap and the posted request both come while the settings popup is open; neither
    // may put another one beside it.
    tap(kHelpButton);
    post("ce_EenuMainTwitter");
    EXPECT_EQ(count(ofClass("SettingPop")), 1);
    EXPECT_FALSE(sees(ofClass("HelpPop")));
    closePopup(ofClass("SettingPop"));
    EXPECT_TRUE(isPlaying());
}

TEST_F(SideFlows, EachShakeOfBonusTimeDropsOneFood) {
    startAt({.gems = 6, .saves = {{"FoodNormal", 20}}});
    chooseItem(kBonusTime);
    wait(0.5s);
    // Bonus time costs five of the six gems.
    EXPECT_EQ(saved("ItemGem"), 1);
    EXPECT_FALSE(sees(kSpecialFoodButton));

    for (const char* digits : {"3", "2", "1"}) {
        EXPECT_EQ(bonusDigits(), digits);
        shake();  // Too early.
        wait(1s);
    }
    // Eleven steps, from 10 down to 00, with two shakes in each, make 22 foods. With the twenty
    // already lying that is 42; the shakes during the lead-in and after the end add none.
    for (const char* digits : {"10", "09", "08", "07", "06", "05", "04", "03", "02", "01", "00"}) {
        EXPECT_EQ(bonusDigits(), digits);
        EXPECT_FALSE(isPlaying());
        shake(2);
        // Play stays stopped for the whole of bonus time, whoever asks for a start.
        post("ce_GameStart");
        wait(1s);
    }
    shake();  // Too late.
    wait(5s);
    EXPECT_EQ(count(lyingFood()), 42);
    EXPECT_EQ(saved("FoodNormal"), 42);
    EXPECT_TRUE(isPlaying());
    EXPECT_TRUE(sees(kSpecialFoodButton));
    EXPECT_TRUE(sees(ofClass("ExpCounter")));
    EXPECT_FALSE(sees(ofClass("BonusLayer")));
}

TEST_F(SideFlows, TheFloorHoldsThreeHundredFoodsHoweverHardOneShakes) {
    startAt();
    chooseItem(kBonusTime);
    wait(4s);
    // A hundred more than the floor may hold, so the limit has to stop them even when they come at
    // once.
    shake(400);
    wait(12s);
    EXPECT_EQ(saved("FoodNormal"), 300);
}

TEST_F(SideFlows, BonusTimeBoughtOverAStoryBeginsWhenTheStoryIsOver) {
    startAt({.stage = 8, .experience = 985, .saves = {{"ShowAttention", 0b11}, {"UnlockTalk", true}}});
    // This food crosses the mark of event 2. The bonus is bought before that story is read, so it
    // must be kept and begin when the story closes.
    eatOneFood();
    tap(withPicture("main_ui_item_attention.png"));
    chooseItem(kBonusTime);
    EXPECT_FALSE(sees(ofClass("BonusLayer")));
    readEvent(8, 2);
    EXPECT_TRUE(sees(ofClass("BonusLayer")));
    EXPECT_EQ(sounds().back(), "bgm_bonus.mp3");
    // The lead-in takes three seconds and the countdown eleven, so the bonus is over by now, and
    // the main music has to be back.
    wait(15s);
    EXPECT_TRUE(isPlaying());
    EXPECT_THAT(sounds().back(), testing::StartsWith("bgm_main"));
}

}  // namespace
}  // namespace play
