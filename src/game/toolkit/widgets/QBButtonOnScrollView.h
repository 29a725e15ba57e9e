// A button that shares its touches with whatever scrolls beneath it, and lets go once the finger wanders.
#pragma once

#include "game/Prelude.h"

namespace game {

class QBButtonOnScrollView : public Button {
public:
    static Handle<QBButtonOnScrollView> create(Pictures pictures) {
        return make<QBButtonOnScrollView>(std::move(pictures));
    }
    explicit QBButtonOnScrollView(Pictures pictures) : Button(std::move(pictures)) { initTouch(); }

private:
    void initTouch() { setSwallowsTouches(false); }
    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchCancel();

    Vec2 touchStart_;
};

}  // namespace game
