// The bottom bar's item button, with a bobbing balloon that shows the player's gems.
#pragma once

#include "game/toolkit/Taps.h"

namespace game {

class ShopButton : public Layer {
public:
    static Handle<ShopButton> create() { return make<ShopButton>(); }
    ShopButton();

    void setMenuEnabled(bool on) { button_.setEnabled(on); }
    void updateBalloon();
    void startActionShopBalloon();
    void stopActionShopBalloon();
    static void showShopPopup();

private:
    Button& initMenu();
    Button& initBalloon();

    TapGuard guard_;
    Button& button_;
    Button& balloon_;
    Label& gems_;
};

}  // namespace game
