// The saved progress as the screens read it: held to its range, whatever the files contain.
#pragma once

#include <algorithm>

#include "game/data/GameDM.h"
#include "game/data/Services.h"

namespace game {

inline int currentStage() {
    return std::clamp(gdm().getCharaStageNow(), 1, STAGE_ALL);
}

inline int currentEmotion() {
    return std::clamp(gdm().getEmotion(), 0, MAX_EMOTION);
}

}  // namespace game
