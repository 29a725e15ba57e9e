/*
 * Adds the gems to the balance, saves it, tells the menu by an event and announces the gift after
 * a short delay. The save comes before the notice, so a notice that does not appear costs no gems.
 */
#include "game/platform/guide/GemReward.h"

#include "game/main/popups/GetPop.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr float kVideoNoticeDelay = 0.3f;
constexpr float kPostNoticeDelay = 0.1f;

}  // namespace

void rewardWithGems(Node& giver, RewardFor deed) {
    gdm().setItemGem(saturatingAdd(gdm().getItemGem(), ITEM_NUM_MOVIE_RECOVERY));
    gdm().saveSubData();
    post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);

    const bool forVideo = deed == RewardFor::Video;
    const auto title = forVideo ? GetPop::SceneType::AfterVideo : GetPop::SceneType::AfterPayment;
    giver.runAfter(forVideo ? kVideoNoticeDelay : kPostNoticeDelay,
                   [title] { GetPop::announce(GetPop::ItemType::Gems, title, true); });
}

}  // namespace game
