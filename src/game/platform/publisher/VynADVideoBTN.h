// A tab that slides in from the right edge, stays a while and slides out again. A tap on it opens the item
// video offer. The game shows none at present.
#pragma once

#include "game/Prelude.h"

namespace game {

struct SideButtonVisit {
    float y = 0;
    float staySeconds = 0;
    bool takesTouches = false;
};

class VynADVideoBTN : public Node {
public:
    static Handle<VynADVideoBTN> create(SideButtonVisit visit = {}) { return make<VynADVideoBTN>(visit); }
    explicit VynADVideoBTN(SideButtonVisit visit);

private:
    enum class Phase { SlidingIn, Staying, Tapped };

    void Vyn_Update(float seconds);
    void slide(float inwards);
    void touchEnded(Vec2 point);

    SideButtonVisit visit_;
    Sprite& picture_;
    Phase phase_ = Phase::SlidingIn;
    float slidIn_ = 0;
    float stayed_ = 0;
};

}  // namespace game
