// The gem shop: four packs and a reward video. After a tap on either, every button is off until the answer
// comes, or until it is clear that none will. Closes with code 2.
#pragma once

#include "game/data/TableKeys.h"
#include "game/platform/shop/ShopMovieAdButton.h"
#include "game/toolkit/QBBasePopup.h"

namespace game {

class ShopPopup : public QBBasePopup {
public:
    static Handle<ShopPopup> create() { return make<ShopPopup>(); }
    ShopPopup();

    static int getCount();
    void updateCount();
    void setMenuEnabled(bool on);

    // Packs count from 0. The gems are added by whoever answers the purchase.
    void startAppPurchase(int pack);
    // Whether the pack still fits in the purse; tells the player when it does not.
    static bool checkItemMax(int pack);
    void setEffectInIAP();
    void hideEffectInIAP();

private:
    void initCustomEvent();
    void initMenu();
    void initContents();
    void initBalloon();
    Node& addPanel(int row);
    void setBalloon(KEY_TEXT caption, int row, int tag);
    static void startBalloonAction(Node& balloon);

    void awaitAnswer();
    void stopWaiting();
    void callbeckMovieButton(ShopMovieAdButton::Control request);
    void callbackIapEndPurchase();
    void callbackIapEndRequestPrice();

    // Where a build with a store would ask for the prices, and write them in.
    void checkGetItemPrice() {}
    void setItemPrice() {}

    std::vector<Button*> buttons_;
    ShopMovieAdButton* videoRow_ = nullptr;
    Label* total_ = nullptr;
    TapGuard guard_;
};

}  // namespace game
