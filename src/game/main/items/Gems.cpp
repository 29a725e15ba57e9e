/*
 * Each change reads the owned gems, works out the new total and passes it to storeGems, which sets
 * and saves it before posting the event.
 */
#include "game/main/items/Gems.h"

#include "game/data/GameDM.h"
#include "game/data/Services.h"

namespace game {
namespace {

void storeGems(int gems) {
    gdm().setItemGem(gems);
    gdm().saveSubData();
    post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
}

}  // namespace

bool canAfford(int price) {
    return gdm().getItemGem() >= price;
}

void spendGems(int price) {
    storeGems(saturatingAdd(gdm().getItemGem(), -price));
}

void grantGems(int gems) {
    storeGems(saturatingAdd(gdm().getItemGem(), gems));
}

void grantBoughtGems(int gems) {
    const int owned = gdm().getItemGem();
    // With a limit of 100, owning 90 and buying 20 gives 100, while owning 120 stays at 120
    // through the outer max.
    storeGems(std::max(owned, std::min(saturatingAdd(owned, gems), MAX_ITEM_GEM)));
}

void GemReward::grant(Node& giver, std::function<void()> showNotice) const {
    grantGems(gems);
    giver.runAfter(noticeDelay, std::move(showNotice));
}

void GemReward::grant(Node& giver) const {
    // Captures a copy of the reward, as the notice runs after this call has returned.
    grant(giver, [reward = *this] { reward.announce(/*resume=*/true); });
}

}  // namespace game
