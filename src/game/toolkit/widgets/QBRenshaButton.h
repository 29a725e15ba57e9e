// A button that goes on tapping for as long as it is held. It does not listen by itself: its owner passes
// touches on to `touchBegan` and `touchEnd`.
#pragma once

#include "game/Prelude.h"

namespace game {

class QBRenshaButton : public Layer {
public:
    static Handle<QBRenshaButton> create() { return make<QBRenshaButton>(); }

    // Until this, the button is disabled.
    void setParam(std::string_view picture, Vec2 position);
    void setEnabled(bool enabled);

    bool isTap(Vec2 point) const;
    // True when the button takes the touch.
    bool touchBegan(Vec2 point);
    void touchEnd();
    void forceStop();

protected:
    // For a subclass to set.
    std::function<void()> tapListener_;

private:
    void tapButton();
    void replaceButtonColor(bool pressed);

    Sprite* picture_ = nullptr;
    bool enabled_ = false;
};

}  // namespace game
