// The large character of talks and the fork.
#pragma once

#include "game/narrative/player/Figure.h"

namespace game {

class TalkChara : public Figure {
public:
    static Handle<TalkChara> create() { return make<TalkChara>(); }
    TalkChara() : Figure("chara_large_body_", "chara_large_face_") {}

    void setChara(const std::string& body, const std::string& face) {
        dress(body, face, canvasCentre() + Vec2{63, -110});
    }
};

}  // namespace game
