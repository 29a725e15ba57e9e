#include "game/platform/guide/GemReward.h"

#include "game/toolkit/Screens.h"

namespace game {

void rewardWithGems(Node& giver, RewardFor deed) {
    gdm().setItemGem(saturatingAdd(gdm().getItemGem(), ITEM_NUM_MOVIE_RECOVERY));
    gdm().saveSubData();
    post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
    giver.runAfter(deed == RewardFor::Video ? 0.3f : 0.1f, [deed] {
        constexpr int kGem = 0;
        constexpr bool kResumesPlay = true;
        post(CUSTOM_EVENT_POP_GET_OPEN, Value::List{kGem, static_cast<int>(deed), kResumesPlay});
    });
}

}  // namespace game
