// The things on the screen that many journeys, and the plain player, point at.
#pragma once

#include "play/Look.h"

namespace play {

inline const Look kSpecialFoodButton = withPicture("main_ui_exp.png");
inline const Look kTalkButton = withPicture("main_ui_emo.png");
inline const Look kItemButton = withPicture("main_ui_item.png");
inline const Look kDataBookButton = withPicture("main_ui_data.png");
inline const Look kHelpButton = withPicture("main_ui_menu_help.png");
inline const Look kSettingsButton = withPicture("main_ui_menu_set.png");

inline const Look kCross = withPicture("pb_close.png");  // In a popup's corner.
inline const Look kItemPopup = ofClass("ItemPop");
inline const Look kNotice = ofClass("GetPop");

// The item popup's buttons, by their tags.
enum ItemAction { kBonusTime = 1, kGemVideo, kUseMilk, kBuyMilk, kUseTea, kBuyTea };

inline Look itemButton(int action) {
    return anyButton().tagged(action).in(kItemPopup);
}

}  // namespace play
