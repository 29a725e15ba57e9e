// The base of the small animated things: foods, hearts and guides. It keeps sprites by index, each with its
// looping animation if it has one.
#pragma once

#include "game/toolkit/QBFrameAnimation.h"

namespace game {

struct CharaPlacement {
    Vec2 position;
    Slot slot;
    float secondsEach = 0;  // Of the animation's frames.
    float scale = 1;
    Vec2 anchor = anchor::kCentre;
};

class QBBaseChara : public Layer {
public:
    // Both return the new sprite's index. One frame is "NAME.png"; more are numbered, "NAME1.png" and on.
    int setChara(Node& parent, std::string_view name, int frameCount, const CharaPlacement& placement,
                 int firstFrame = 1);
    int setChara(Node& parent, const QBFrameAnimation::Names& frames, const CharaPlacement& placement);
    // Forgets the sprites; they stay where they are in the scene.
    void removeCharaAnimeAll() { figures_.clear(); }

    Sprite& getChara(int index) const { return *figures_.at(index).sprite; }
    Vec2 getCharaPos(int index) const { return getChara(index).position(); }
    void setCharaPos(Vec2 position, int index) { getChara(index).setPosition(position); }
    Vec2 getAnchorPos(int index) const { return getChara(index).anchor(); }
    bool isCharaVisible(int index) const { return getChara(index).isVisible(); }
    void setCharaVisible(bool visible, int index) { getChara(index).setVisible(visible); }
    void flipChara(bool flip, int index) { getChara(index).setFlipped(flip); }
    void replaceChara(const std::string& picture, int index);
    bool isTap(Vec2 point, int index) const;

    void startAnime(int index);
    void stopAnime(int index);
    void stopAllActions(int index) { getChara(index).stopActions(); }

    // Strolls from one `getPosRandom` to the next, now and then pausing.
    void startRandomMove(int index) { randomMove(index); }
    void stopRandomMove(int index) { stopAllActions(index); }

protected:
    virtual Vec2 getPosRandom(int /*index*/) { return {}; }

private:
    struct Figure {
        Handle<Sprite> sprite;
        std::optional<Action> animation;
    };

    int addFigure(Node& parent, std::string_view frame, const CharaPlacement& placement);
    void randomMove(int index);
    void randomMoveNextAction(int index);
    void randomMoveDelay(int index);

    std::vector<Figure> figures_;
};

}  // namespace game
