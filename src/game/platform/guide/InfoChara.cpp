/*
 * Moves a guide across the screen with two pictures, one walking and one standing. A visit enters
 * from beyond the left edge, changes to the standing picture left of the centre, later leaves past
 * the right edge and is put back at the left. The walking picture carries the position throughout,
 * and the listener is told of each arrival.
 */
#include "game/platform/guide/InfoChara.h"

#include "game/data/Localisation.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kPictureZ = 10;
constexpr int kPopupPictureZ = 1;
constexpr Slot kIcon{.z = 1, .tag = 0};
constexpr float kIconAboveHead = 50;

constexpr int kWalkFrames = 2;
constexpr float kWalkFrameSeconds = 0.3f;
constexpr float kIdleFrameSeconds = 0.5f;
constexpr float kWalkInSeconds = 3.5f;
constexpr float kWalkOutSeconds = 5.0f;

constexpr float kOffScreen = 150;
constexpr Vec2 kStandFromCentre{-187, -248};

Vec2 standingPoint() {
    return canvasCentre() + kStandFromCentre;
}

std::string_view iconPicture() {
    if (gdm().isInfoTypeMovie()) return "btn_info_movie.png";
    return postsGoToWeibo() ? "btn_info_weibo.png" : "btn_info_twitter.png";
}

}  // namespace

void InfoChara::init(int number, bool inPopup) {
    prefix_ = formatted("info_chara_%02d_", number);
    // In a popup walking_ keeps its 0, which is also the standing picture's number, so the walking
    // methods are not meant for such a guide.
    if (inPopup) {
        idle_ = addIdlePicture(kPopupPictureZ, SCALE_CHARA_INFO_POUP);
        return;
    }
    walking_ =
        setChara(*this, prefix_, kWalkFrames, {.slot = {.z = kPictureZ}, .secondsEach = kWalkFrameSeconds});
    idle_ = addIdlePicture(kPictureZ, 1);
    setPosIdol();
}

int InfoChara::addIdlePicture(int z, float scale) {
    return setChara(*this, {frame(1), frame(3)},
                    {.slot = {.z = z}, .secondsEach = kIdleFrameSeconds, .scale = scale});
}

void InfoChara::setPosIdol() {
    hideIdlePicture();
    stopWalking();
    setCharaPos({-kOffScreen, standingPoint().y}, walking_);
}

void InfoChara::startMoveIn() {
    walkTo(standingPoint().x, kWalkInSeconds, true);
}

void InfoChara::startMoveOut() {
    walkTo(canvasSize().width + kOffScreen, kWalkOutSeconds, false);
}

void InfoChara::cancelMove() {
    hideIdlePicture();
    stopAllActions(walking_);
}

void InfoChara::walkTo(float x, float seconds, bool toCentre) {
    // Clearing the previous walk first also drops its arrival step, so a walk that is cut short is
    // not reported.
    cancelMove();
    setCharaVisible(true, walking_);
    startAnime(walking_);
    const auto arrive = [this, toCentre] {
        if (toCentre) {
            stand();
        } else {
            setPosIdol();
        }
        // Called last, so the listener finds the guide already standing or back at its starting
        // point.
        if (endMoveListener_) endMoveListener_(toCentre);
    };
    getChara(walking_).run(sequence(moveTo(seconds, {x, standingPoint().y}), call(arrive)));
}

void InfoChara::stand() {
    stopWalking();
    setCharaVisible(false, walking_);
    // The standing picture takes over the spot where the walk ended. The hidden walking picture
    // stays there too, since isTapInfoChara and the walk out go by it.
    setCharaPos(getCharaPos(walking_), idle_);
    setCharaVisible(true, idle_);
    startAnime(idle_);
}

void InfoChara::stopWalking() {
    stopAnime(walking_);
    // The animation may stop on either frame, so the first is put back for the next walk.
    replaceChara(frame(1), walking_);
}

void InfoChara::hideIdlePicture() {
    stopAnime(idle_);
    setCharaVisible(false, idle_);
    getChara(idle_).removeChild(kIcon.tag);
}

void InfoChara::showIcon() {
    Sprite& body = getChara(idle_);
    const Vec2 overHead = body.size().at(anchor::kTop) + Vec2{0, kIconAboveHead};
    // Removing the old icon first means that a second call replaces it and does not stack another
    // on top.
    body.removeChild(kIcon.tag);
    startHopping(body.add(QBUI::createSprite(iconPicture(), overHead), kIcon));
}

}  // namespace game
