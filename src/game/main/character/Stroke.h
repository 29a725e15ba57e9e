// Recognises stroking: a finger that goes from one side of the character's centre line to the other and back.
#pragma once

namespace game {

class Stroke {
public:
    // `offset` is how far the finger is to the right of the centre line. True when this earns a heart.
    bool follow(float offset);

private:
    enum class Side { None, Left, Right };

    Side lastSide_ = Side::None;
    int sideCount_ = 0;
};

}  // namespace game
