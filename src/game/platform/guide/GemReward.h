// The gems for a watched video or a post.
#pragma once

#include "game/Prelude.h"

namespace game {

// The numbers are those of the reward notice's titles.
enum class RewardFor { Video = 1, Post = 2 };

// Grants and saves at once. The notice follows by an action of `giver`, so it waits while that is not running.
void rewardWithGems(Node& giver, RewardFor deed);

}  // namespace game
