// How the endings are numbered: from 1, those of each branch together, and the final one last.
#pragma once

#include "game/toolkit/QBUI.h"

namespace game {

inline constexpr int kEndingsInBranch = ENDING_BAD_ENABLED ? 2 : 1;
inline constexpr int kBranchEndings = MAX_ENDING * kEndingsInBranch;
inline constexpr int kFinalEnding = kBranchEndings + 1;

// How long an ending's picture takes to appear.
inline constexpr float kEndingFadeSeconds = 3.0f;

// How many of the endings from `first` to `last` the player has reached.
int countCompleteEndings(int first, int last);

// Both are centred on the canvas; the picture starts out clear.
Handle<Sprite> createEndingBackground(int ending);
Handle<Sprite> createEndingPicture(int ending);

}  // namespace game
