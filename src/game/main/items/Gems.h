// The player's gems: paying with them, and earning them. Every change is saved at once, and brings the bottom
// bar's count up to date.
#pragma once

#include "game/data/Constants.h"
#include "game/main/popups/GetPop.h"

namespace game {

bool canAfford(int price);
void spendGems(int price);
// What is earned may take the purse beyond MAX_ITEM_GEM.
void grantGems(int gems);
// What is bought stops there, but never takes away what was earned.
void grantBoughtGems(int gems);

// The gems for a deed, and the notice that follows them.
struct GemReward {
    // The notice comes by an action of `giver`, so it waits while that is not running.
    void grant(Node& giver, std::function<void()> showNotice) const;
    // With the usual notice, whose close restarts play.
    void grant(Node& giver) const;
    void announce(bool resume) const { GetPop::announce(GetPop::ItemType::Gems, title, resume); }

    int gems;
    float noticeDelay;
    GetPop::SceneType title;
};

inline constexpr GemReward kVideoReward{
    .gems = ITEM_NUM_MOVIE_RECOVERY, .noticeDelay = 0.3f, .title = GetPop::SceneType::AfterVideo};
inline constexpr GemReward kPostReward{
    .gems = ITEM_NUM_POST_TWITTER, .noticeDelay = 0.1f, .title = GetPop::SceneType::AfterPayment};

}  // namespace game
