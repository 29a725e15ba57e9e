// The player's gems and drinks, and six things to do with them, of which it accepts one. The popup does the
// spending; its owner hears the result and does what was paid for.
#pragma once

#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class ItemPop : public QBBasePopup {
public:
    enum class CALLBACK_TYPE { Closed = 1, TooFewGems = 2, BonusTime = 3, EmotionUp = 4, EmotionDown = 5 };
    using ResultListener = std::function<void(CALLBACK_TYPE)>;

    static Handle<ItemPop> create() { return make<ItemPop>(); }
    ItemPop();

    // Hears the result at once, before the popup has shrunk.
    void addCloseItenPopEventListener(ResultListener listener) { resultListener_ = std::move(listener); }
    void closeItemPop(CALLBACK_TYPE result);

    void setMenuEnabled(bool on);
    void updateCount();
    void checkEmoItemCount();

    // Pays; with too few gems, closes the popup and returns false.
    bool checkUseGem(int cost);
    static void useGem(int cost);
    static void useEmoUpItem();
    static void useEmoDownItem();

private:
    void initFlame();
    void initMenu();
    void initItem();
    void initText();
    void initCount();
    void addPurchase(Handle<Button> button, int tag, int cost, CALLBACK_TYPE result);
    Button& addAction(Handle<Button> button, int tag, std::function<void()> deed, CALLBACK_TYPE result);

    ResultListener resultListener_;
    TapGuard guard_;
};

}  // namespace game
