// An invisible layer of the main screen, one for each stock: it opens the refill offer, carries out the
// refill and shows its notice, and knows whether a video may be offered.
#pragma once

#include "game/main/stocks/RefillPop.h"
#include "game/main/stocks/RefillVideoTimer.h"

namespace game {

class RefillController : public Layer {
public:
    // True when the stock is empty and the offer has opened; play is then stopped.
    bool offerIfEmpty();
    void offer();
    void refillForGems();
    void refillForVideo();
    void showNotice(GetPop::SceneType paidWith);
    static void closePopupGeneral(int code);

    void startVideoWait();
    void showVideoWait(int secondsLeft);
    void endVideoWait();

protected:
    explicit RefillController(const StockRules& rules);
    void addVideoTimer(Handle<RefillVideoTimer> timer);

private:
    virtual Handle<RefillPop> createOffer() const = 0;
    RefillPop* shownOffer() const;  // Null when there is none.

    const StockRules& rules_;
    RefillVideoTimer* videoTimer_ = nullptr;
    bool movieEnabled_ = false;
    std::optional<int> videoWaitLeft_;  // So that a new offer need not wait for the timer's next report.
};

// Each stock's controller brings its own offer and timer, and has the operations above in that stock's words.

class ExpLRecoverController : public RefillController {
public:
    static Handle<ExpLRecoverController> create() { return make<ExpLRecoverController>(); }
    ExpLRecoverController() : RefillController(kSpecialFoodStock) { initExpLRecoverTimer(); }

    // For the main screen, once a special food has been eaten. On false, it restarts play itself.
    bool checkShowExpLRecover() { return offerIfEmpty(); }

    bool checkShowExpLRecoverPopup() { return offerIfEmpty(); }
    void showExpLRecoverPopup() { offer(); }
    void setExpLRecoverAllFromItem() { refillForGems(); }
    void setExpLRecoverAllFromMovie() { refillForVideo(); }
    void showEndExpLRecoverPopup(GetPop::SceneType paidWith) { showNotice(paidWith); }
    void setExpLRecoverTimer() { startVideoWait(); }
    void setExpLRecoverPopMovieTime(int seconds) { showVideoWait(seconds); }
    void setExpLRecoverPopMovieEnabled() { endVideoWait(); }

private:
    void initExpLRecoverTimer() { addVideoTimer(ExpLRecoverTimer::create()); }
    Handle<RefillPop> createOffer() const override { return ExpLRecoverPop::create(); }
};

class TalkCountController : public RefillController {
public:
    static Handle<TalkCountController> create() { return make<TalkCountController>(); }
    TalkCountController() : RefillController(kTalkStock) { initTalkCountRecoverTimer(); }

    bool checkShowTalkCountRecoverPopup() { return offerIfEmpty(); }
    void showTalkCountRecoverPopup() { offer(); }
    void setTalkCountRecoverAllFromItem() { refillForGems(); }
    void setTalkCountRecoverAllFromMovie() { refillForVideo(); }
    void showEndTalkCountRecoverPopup(GetPop::SceneType paidWith) { showNotice(paidWith); }
    void setTalkCountRecoverTimer() { startVideoWait(); }
    void setTalkCountRecoverPopMovieTime(int seconds) { showVideoWait(seconds); }
    void setTalkCountRecoverPopMovieEnabled() { endVideoWait(); }

private:
    void initTalkCountRecoverTimer() { addVideoTimer(TalkCountMovieRecoverTimer::create()); }
    Handle<RefillPop> createOffer() const override { return TalkCountRecoverPop::create(); }
};

}  // namespace game
