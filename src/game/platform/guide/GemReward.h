// The gems for a watched video or a post.
#pragma once

#include "game/Prelude.h"

namespace game {

enum class RewardFor { Video, Post };

// Grants and saves at once. The notice follows by an action of `giver`, so it waits while that is not running.
void rewardWithGems(Node& giver, RewardFor deed);

}  // namespace game
