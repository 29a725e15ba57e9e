// Paying with gems.
#pragma once

#include "game/Prelude.h"
#include "game/data/Constants.h"
#include "game/data/GameDM.h"
#include "game/data/Services.h"

namespace game {

inline bool canAfford(int price) {
    return gdm().getItemGem() >= price;
}

// Saves at once, and brings the bottom bar's count up to date.
inline void spendGems(int price) {
    gdm().setItemGem(saturatingAdd(gdm().getItemGem(), -price));
    gdm().saveSubData();
    post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
}

}  // namespace game
