// The guide's visits to the main screen: it comes when its cool-down is over, and waits a while to be tapped
// for a video offer.
#pragma once

#include <array>

#include "game/data/Constants.h"
#include "game/platform/guide/InfoChara.h"
#include "game/toolkit/QBTimeRecovery.h"

namespace game {

class InfoOfferPop;

// Which guide comes, counted from 0, for a draw between 0 and 1.
int chooseGuide(float draw);

class InfoCharaController : public Layer {
public:
    static Handle<InfoCharaController> create() { return make<InfoCharaController>(); }
    InfoCharaController();
    // The guides become children of `host`, which must also hold this controller.
    void init(Node& host, int zOrder);

    void setCharaTapEnabled(bool on) { tapEnabled_ = on; }
    // A visit that falls due while this is off begins when it is switched on.
    void setActionEnabled(bool on);
    // Whether the touch hit the guide.
    bool touchBegan(Vec2 point);

    // Offers in the game's own popups instead of the publisher's overlay. Not in use.
    void checkShowPopup();
    void showInfoMoviePop();
    void showInfoSnsPop();
    static float getSecTimerSet();

private:
    enum class State { Away, Due, WalkingIn, Standing, Offering, WalkingOut };

    static bool checkMovieEnabled() { return false; }
    static void withdrawVideoOffer();
    InfoChara& current() const { return *guides_[current_]; }

    void initChara(int zOrder);
    void initTimer();
    void restartTimer(int seconds);
    void timerCountCallback(int secondsLeft);
    void timerEventCallback();

    void startCharaMoveIn();
    void startCharaMoveOut();
    void charaStopEvent(bool atCentre);
    void cancelShowChara();
    void setReaveChara(bool forLong);

    void showOffer(Handle<InfoOfferPop> popup, Slot slot);
    void closeInfoPop();
    void closeInfoPopCallback(bool accepted);
    void movieComplete(bool watched);
    void callbeckTwitter(bool posted);

    Node* host_ = nullptr;
    bool actionEnabled_ = false;
    bool tapEnabled_ = false;
    QBTimeRecovery timer_;  // Until the next visit, and then until the guide gives up waiting.
    State state_ = State::Away;
    std::array<InfoChara*, MAX_INFO_CHARA_NUM> guides_{};
    int current_ = 0;
};

}  // namespace game
