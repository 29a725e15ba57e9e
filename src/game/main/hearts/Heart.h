// One heart. It pops out over the character's head and lands beside it. A normal heart sways there until it
// is touched or its time is up; an effect heart flies on into the emotion gauge by itself, and adds nothing.
#pragma once

#include "game/toolkit/QBBaseChara.h"

namespace game {

class Heart : public QBBaseChara {
public:
    enum class Status { Idle = 1, Popping = 2, Resting = 3, Rising = 4 };

    static Handle<Heart> create() { return make<Heart>(); }
    void init(bool like);

    Status getStatus() const { return status_; }

    void startPop(bool left);
    // From wherever it is. It stays an effect heart from then on.
    void startPopRiseEffect(bool left);
    void startRise();

    void show() { sprite().setVisible(true); }
    void hide() { sprite().setVisible(false); }
    void reset();
    void removeChara() { removeCharaAnimeAll(); }

private:
    Sprite& sprite() const { return getChara(0); }

    void createChara(bool like);
    void pop(bool left);
    void land();
    void startAction();
    void stopAction();
    void setYuraYura();
    void hideTimer();
    void endRise();

    Vec2 landingPoint_;
    Status status_ = Status::Idle;
    bool effect_ = false;
};

}  // namespace game
