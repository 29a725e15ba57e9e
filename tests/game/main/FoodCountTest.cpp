#include "game/main/food/EsaController.h"

#include "game/toolkit/QBRandom.h"
#include "game/toolkit/QBUtil.h"
#include "game/toolkit/ToolkitTest.h"

namespace game {
namespace {

class FoodCount : public ToolkitTest {
protected:
    FoodCount() {
        services().random = random_.get();
        loadAtlases({"tex_chara_esa"});
    }
    ~FoodCount() override { services().random = nullptr; }

    // Opens the main screen's food on what the sub file holds.
    EsaController& open(int count, double secondsSinceTheLastFall) {
        gdm().setFoodNormal(count);
        gdm().setFoodNormalTimer(QBUtil::getNowTimeMicroSec() - secondsSinceTheLastFall);
        EsaController& food = scene.add(EsaController::create());
        food.init(1);
        return food;
    }
    void comeBackAfter(double seconds) {
        host.now += seconds;
        post(CUSTOM_EVENT_ESA_CHECK_RESHOW);
    }
    // Touches the first item that lies on the floor.
    static bool eatOne(EsaController& food) {
        const std::vector<Esa*> items = lying(food);
        return !items.empty() && food.tapEsa(items.front()->children().front()->boxOnCanvas().centre());
    }
    static std::vector<Esa*> lying(EsaController& food) {
        std::vector<Esa*> items;
        for (const auto& child : food.children()) {
            auto* item = dynamic_cast<Esa*>(child.get());
            if (item && item->getStatus() == Esa::Status::Lying) items.push_back(item);
        }
        return items;
    }

private:
    Handle<QBRandom> random_ = QBRandom::create();
};

TEST_F(FoodCount, EachSecondAwayBringsItsFoodOnce) {
    EsaController& food = open(1, 0.5);
    for (const int expected : {5, 9, 13}) {
        comeBackAfter(10);
        EXPECT_EQ(lying(food).size(), expected);
        EXPECT_EQ(gdm().getFoodNormal(), expected);
    }
    // What was left of a fall's time counts next time.
    comeBackAfter(2);
    EXPECT_EQ(lying(food).size(), 14);
}

TEST_F(FoodCount, AFullFloorTakesNoMoreAndTheTimeAwayIsSpent) {
    EsaController& food = open(18, 60);
    EXPECT_EQ(lying(food).size(), 20);
    for (int eaten = 0; eaten < 3; ++eaten) ASSERT_TRUE(eatOne(food));
    comeBackAfter(1);
    EXPECT_EQ(lying(food).size(), 17);
}

// Nothing falls onto it, so it brings nothing later either.
TEST_F(FoodCount, TheTimeOfAFullFloorIsSpentThoughNothingWasAdded) {
    EsaController& food = open(20, 3600);
    for (int eaten = 0; eaten < 3; ++eaten) ASSERT_TRUE(eatOne(food));
    comeBackAfter(1);
    EXPECT_EQ(lying(food).size(), 17);
    EXPECT_EQ(gdm().getFoodNormal(), 20);  // Until the gauge has counted the three.
}

// Until the gauge has counted it, an eaten food is still saved as food.
TEST_F(FoodCount, TheSaveStoreHoldsWhatLiesOnTheFloorAndWhatTheGaugeHasNotCounted) {
    EsaController& food = open(10, -1);
    for (int eaten = 0; eaten < 3; ++eaten) ASSERT_TRUE(eatOne(food));
    EXPECT_EQ(gdm().getFoodNormal(), 10);
    for (const int expected : {9, 8, 7, 7}) {
        post(CUSTOM_EVENT_ESA_COUNTED);
        EXPECT_EQ(gdm().getFoodNormal(), expected);
    }
    food.fall(false);
    EXPECT_EQ(gdm().getFoodNormal(), 8);
}

}  // namespace
}  // namespace game
