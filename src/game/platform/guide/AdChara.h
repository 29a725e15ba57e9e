// A character that peeps out of a corner of the main screen a few times, to be tapped for a video offer.
#pragma once

#include "game/Prelude.h"

namespace game {

class AdChara : public Layer {
public:
    static Handle<AdChara> create() { return make<AdChara>(); }
    // It starts hidden.
    void init(int number);

    // Hears that a show has run to its end, but not that it was stopped.
    void addEndShowListener(std::function<void()> listener) { endShowListener_ = std::move(listener); }
    void startShowChara();
    void stopShowChara();
    bool isTap(Vec2 point) const { return picture_->boxInParent().contains(point); }

private:
    std::string frame(int number) const { return formatted("%s%d.png", prefix_, number); }
    void showFirstFrame();

    std::string prefix_;
    Sprite* picture_ = nullptr;
    std::function<void()> endShowListener_;
};

}  // namespace game
