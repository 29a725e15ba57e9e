// The guide's offer to refill an empty stock, for gems or for a video. The close button and the video close
// it with code 1; a purchase removes it at once, and the notice takes over.
#pragma once

#include "game/main/stocks/StockRules.h"
#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class RefillPop : public QBBasePopup {
public:
    // `movieEnabled` says whether the wait after the last refill by video is over.
    void init(bool movieEnabled);

    void setMenuEnabled(bool on);
    void setMovieButtonEnabled(bool on);
    // While that wait runs, its time takes the place of the video button's title.
    void setWailMovieTime(int seconds);

    // Also tells the player when it is.
    bool isCountFull();
    void showWarningCountFull();
    // Takes the gems, or sends the player to the shop.
    void recoverCountItem();
    void callbackMovieComplete(bool watched);
    // Where a build with its own video player would start it.
    void checkPlayMovie() {}

protected:
    explicit RefillPop(const StockRules& rules);

private:
    void initMenu();
    void initContents();
    void buyTapped();
    void videoTapped();
    void updateVideoButton();

    const StockRules& rules_;
    Button* buy_ = nullptr;
    Button* video_ = nullptr;
    Label* wait_ = nullptr;
    TapGuard guard_;
    bool menuEnabled_ = true;
    bool movieEnabled_ = false;
    bool showsCoolDown_ = false;
};

class ExpLRecoverPop : public RefillPop {
public:
    static Handle<ExpLRecoverPop> create() { return make<ExpLRecoverPop>(); }
    ExpLRecoverPop() : RefillPop(kSpecialFoodStock) {}

    bool isExpLCountFull() { return isCountFull(); }
    void showWarningExpLFull() { showWarningCountFull(); }
    void recoverExpLItem() { recoverCountItem(); }
};

class TalkCountRecoverPop : public RefillPop {
public:
    static Handle<TalkCountRecoverPop> create() { return make<TalkCountRecoverPop>(); }
    TalkCountRecoverPop() : RefillPop(kTalkStock) {}
};

}  // namespace game
