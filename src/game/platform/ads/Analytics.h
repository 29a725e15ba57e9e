// Tells the host's analytics class what gems and drinks are spent on.
#pragma once

namespace game {

class Analytics {
public:
    enum class ITEM_CATEGORY { Gem = 0, Drink = 1 };
    enum class ITEM_NAME {
        GemsOnBonusTime = 0,
        GemsOnDrink = 1,
        GemsOnSpecialFood = 2,
        GemsOnTalks = 3,
        DrinkUsed = 4
    };

    static void postItemEvent(ITEM_CATEGORY category, ITEM_NAME item);
};

}  // namespace game
