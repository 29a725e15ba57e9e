// Grants the gems for a watched video. It also keeps the ad character, which the game never calls out.
#pragma once

#include "game/platform/guide/AdChara.h"
#include "game/toolkit/QBTimeRecovery.h"

namespace game {

class AdCharaController : public Layer {
public:
    static Handle<AdCharaController> create() { return make<AdCharaController>(); }
    AdCharaController();
    // The character becomes a child of `host`, which must also hold this controller.
    void init(Node& host, int zOrder);

    void setCharaTapEnabled(bool on) { tapEnabled_ = on; }
    void setActionEnabled(bool on) { actionEnabled_ = on; }
    // Whether the touch hit the character.
    bool touchBegan(Vec2 point);

    // Only while play runs.
    void startShowChara();
    void setTimerLong(bool isLong);
    void setTimerReload();
    static float getSecTimerSet();

private:
    void movieComplete();
    void cancelShowChara();
    void charaStopEvent();
    void showMoviePop();
    void restartTimer(int seconds);

    Node* host_ = nullptr;
    AdChara* character_ = nullptr;
    bool actionEnabled_ = false;
    bool tapEnabled_ = false;
    bool showing_ = false;
    QBTimeRecovery timer_;
};

}  // namespace game
