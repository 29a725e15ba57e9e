// The main screen's bottom bar. Each of its four buttons places itself, and knows what a tap on it means.
#pragma once

#include "game/Prelude.h"

namespace game {

class DataButton;
class ExpLargeButton;
class ShopButton;
class TalkButton;

class MenuLayer : public Layer {
public:
    static Handle<MenuLayer> create() { return make<MenuLayer>(); }
    MenuLayer();

    void setMenuEnabled(bool on);
    void setMenuVisible(bool visible);
    void setExpLRecoverAll();

private:
    ExpLargeButton& initMenuExpLarge();
    TalkButton& initMenuTalk();
    ShopButton& initMenuShop();
    DataButton& initMenuData();

    ExpLargeButton& specialFood_;
    TalkButton& talk_;
    ShopButton& shop_;
    DataButton& dataBook_;
};

}  // namespace game
