// The settings: three volumes and the reminder's switch. Each change is saved and applied at once. Closes
// with code 2.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class SettingPop : public QBBasePopup {
public:
    static Handle<SettingPop> create() { return make<SettingPop>(); }
    SettingPop();

    static void callbackBGM(int level);
    static void callbackSE(int level);
    static void callbackVOICE(int level);
    static void callbackNotif(int level);

private:
    void initTitle();
    void initMenu();
    void initSubTitle();
    void initSlider();
};

}  // namespace game
