// Puts a story event that the player has reached into the data book.
#pragma once

#include "game/toolkit/Screens.h"

namespace game {

// Marks it as new, the first time only. The index counts from 0. The entry is saved before its mark, which
// lives in another file, so that a kill between the two never leaves a mark on a locked entry.
inline void unlockStoryInDataBook(int stage, int index) {
    if (gdm().isUnlockStory(stage, index)) return;
    gdm().setUnlockStory(stage, index, true);
    gdm().saveMainData();
    gdm().setDataStoryNew(stage, index, true);
    gdm().saveGameData();
    post(CUSTOM_EVENT_MENU_DATA_CHECK_SHOW_NEW);
}

}  // namespace game
