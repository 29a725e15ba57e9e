// One item of normal food. It falls to the floor, lies there glittering, and flies into the experience gauge
// when it is touched; then it waits above the screen for its next fall.
#pragma once

#include "game/toolkit/QBBaseChara.h"

namespace game {

class Esa : public QBBaseChara {
public:
    enum class Status { Idle = 1, Falling = 2, Lying = 3, Rising = 4 };

    static Handle<Esa> create() { return make<Esa>(); }
    void init(int stage);

    Status getStatus() const { return status_; }

    // Lays it on the floor with no fall and no sound.
    void put(Vec2 point);
    void randomPut() { put(getRandomPoint()); }
    // A bonus fall, being one of many, sounds only once.
    void startFall(int stage, bool bonus);
    void startRise();

    void show() { sprite().setVisible(true); }
    void hide() { sprite().setVisible(false); }

    // A place on the floor, clear of the character and of the guide's corner.
    static Vec2 getRandomPoint();

private:
    Sprite& sprite() const { return getChara(0); }

    void createChara();
    void removeChara();
    void updateChara(int stage);
    void fall(bool bonus);
    void fallSE(bool bonus);
    void settle();
    void startEffect();
    void stopEffect();
    void setZod(float y);

    int stage_ = 1;
    Status status_ = Status::Idle;
};

}  // namespace game
