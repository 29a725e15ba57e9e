// The publisher module's foothold in the main screen: it passes frame time on to the cool-downs.
#pragma once

#include "game/platform/publisher/Vynmanager.h"

namespace game {

class VynUpdateNode : public Node {
public:
    static Handle<VynUpdateNode> create() { return make<VynUpdateNode>(); }
    VynUpdateNode() {
        scheduleEveryFrame("update", [](float seconds) { Vyn_Update(seconds); });
    }

    // The wait before the side button may come back.
    void SetCD(float elapsed) { sideButtonWait_ = Vynmanager::kSideButtonCoolDownSeconds - elapsed; }
    void reStartCD() { sideButtonWait_ = 0; }
    float sideButtonWait() const { return sideButtonWait_; }

private:
    static void Vyn_Update(float seconds) { Vynmanager::getInstance().VynmanagerUpdate(seconds); }

    float sideButtonWait_ = 0;
};

}  // namespace game
