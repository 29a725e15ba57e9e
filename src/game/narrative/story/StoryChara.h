// One of a story's two portraits: in full colour while it speaks, and greyed while it listens.
#pragma once

#include "game/narrative/player/Figure.h"

namespace game {

class StoryChara : public Figure {
public:
    static Handle<StoryChara> create() { return make<StoryChara>(); }
    StoryChara() : Figure("chara_story_body_", "chara_story_face_") {}
    void init(bool left) { left_ = left; }

    // A body of "0", or none, leaves this side empty.
    void setChara(const std::string& body, const std::string& face, bool lit);
    void setCharaVisible(bool visible) { setFigureVisible(visible); }

private:
    bool left_ = true;
};

}  // namespace game
