// The guide: it walks across the main screen, or stands in a popup.
#pragma once

#include "game/toolkit/QBBaseChara.h"

namespace game {

class InfoChara : public QBBaseChara {
public:
    using EndMoveListener = std::function<void(bool atCentre)>;

    static Handle<InfoChara> create() { return make<InfoChara>(); }
    // Guides are numbered from 1. One in a popup only stands, as picture 0; any other waits off screen.
    void init(int number, bool inPopup);
    void starCharaAnime() { startAnime(0); }

    void addEndMoveCenterEventListener(EndMoveListener listener) { endMoveListener_ = std::move(listener); }
    void startMoveIn();
    // From wherever it is.
    void startMoveOut();
    void cancelMove();
    bool isTapInfoChara(Vec2 point) const { return isTap(point, walking_); }

    // Shows over its head what it offers, a video or a post, for as long as it stands.
    void showIcon();

private:
    std::string frame(int number) const { return formatted("%s%d.png", prefix_, number); }
    int addIdlePicture(int z, float scale);
    void setPosIdol();
    void walkTo(float x, float seconds, bool toCentre);
    void stand();
    void stopWalking();
    void hideIdlePicture();

    std::string prefix_;
    int walking_ = 0;
    int idle_ = 0;
    EndMoveListener endMoveListener_;
};

}  // namespace game
