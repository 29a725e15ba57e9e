// A window onto taller content, which glides on after a flick and stops dead at its ends.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/DragView.h"

namespace engine {

class ScrollView : public DragView {
public:
    static Handle<ScrollView> create(Size size) { return make<ScrollView>(size); }
    explicit ScrollView(Size size);

    // Also scrolls to the top.
    void setContentHeight(float height);
    // How far the content has been scrolled from its top.
    float scrolled() const { return scrolled_; }
    void scrollTo(float distanceFromTop);

    // Otherwise the bar fades away when the content rests.
    void setBarAlwaysShown(bool always) { barAlwaysShown_ = always; }
    void setBackground(Colour colour) { background_ = colour; }

    void draw(Painter& painter, const Pen& pen) override;

private:
    bool isMoving() const override;
    void dragged(float distance) override;
    void released(float velocity) override { velocity_ = velocity; }
    void coast(float seconds) override;

    float range() const { return std::max(0.0f, content().size().height - size().height); }

    ColourLayer& bar_;
    Colour background_ = kBlack.withAlpha(0);
    float scrolled_ = 0;
    float velocity_ = 0;
    float restingSeconds_ = 0;
    bool barAlwaysShown_ = false;
};

}  // namespace engine
