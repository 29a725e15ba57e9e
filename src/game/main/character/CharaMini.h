// The character in the middle of the main screen: a body, a head, a face and hair. It pulls faces and sways
// while play runs, and answers stroking with a heart.
#pragma once

#include "game/Prelude.h"
#include "game/data/TableKeys.h"
#include "game/main/character/Stroke.h"

namespace game {

class CharaMini : public Layer {
public:
    static Handle<CharaMini> create() { return make<CharaMini>(); }
    CharaMini();
    void init(int stage);

    void evolusion(int stage);
    void startAction();
    void stopAction();
    void show();
    void hide();

    bool isTap(Vec2 point) const;
    // True when the point is on the character. From there the finger may wander off it.
    bool tapBegin(Vec2 point);
    void tapMove(Vec2 point);
    void tapEnd() { cancelTap(); }
    void cancelTap();

    void setFaceForHeartLike();
    void setFaceForHeartHate();
    void startPoyonHead();
    void startBodyAnime();
    void stopBodyAnime();

private:
    std::string param(KEY_STAGE_PARAM key) const;
    void updateChara();
    void setBody();
    void setHead();
    void setFace();
    void setHair();
    void replaceFace(int face);

    void randomAction();
    void stopAllCharaActions();
    void setNormalFaceTemp();
    void setRandomFaceTemp();
    void setFaceTemp(int face, float seconds);
    void stopFaceAction();
    void setRandomShakeHeadDelay();
    void setRandomShakeHead();
    void stopHeadAction();
    void setBodyAnimation();

    void checkTap(Vec2 point);
    void checkAttention();
    void setAttention();
    void removeAttention();

    int stage_ = 1;
    Sprite* body_ = nullptr;  // Its actions are the face's changes.
    Sprite* head_ = nullptr;
    Sprite* face_ = nullptr;
    Sprite* hair_ = nullptr;
    Sprite* hint_ = nullptr;
    std::optional<Stroke> stroke_;
};

}  // namespace game
