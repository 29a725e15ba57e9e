// The scene of an ending: its story, its picture, and the record of it. Unless the final ending follows, the
// game is then reset for another play-through, and a touch leads through the closing popups back to it.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class EndingController : public QBBaseLayer {
public:
    static Handle<EndingController> create() { return make<EndingController>(); }
    EndingController() { setTouchEnabled(true); }
    void init(int ending);

    void start() { showStoryEnd(ending_); }

private:
    enum class NextStep { Hint = 0, FinalEnding = 1, Reward = 2 };

    bool touchBegan(Vec2) override;

    void showStoryEnd(int ending);
    void callbackCloseStory() { fadeInImage(); }
    void fadeInImage();

    void checkStageReset();
    void setDBUnlock() const;
    NextStep chooseNextStep() const;
    static void setDBClearReset();
    static void updateDB();

    void showLeadClearPop();
    void closeLeadClearPop() { showGetPop(); }
    void showGetPop();
    void closeGetPop() { showNadeNadePop(); }
    void showNadeNadePop();
    static void closeNadeNadePop() { transMainScene(); }
    static void transMainScene();
    static void transRealEndingScene();

    int ending_ = 0;
    NextStep next_ = NextStep::Hint;
    bool touchReady_ = false;
    Sprite* picture_ = nullptr;
};

}  // namespace game
