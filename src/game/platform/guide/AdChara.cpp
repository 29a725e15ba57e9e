/*
 * Plays a show on one picture: it peeps a fixed number of times as a single action sequence and is
 * then hidden. The sequence's last step hides it through stopShowChara and tells the listener;
 * stopping from outside removes the sequence before that step, so the listener hears nothing. init
 * must come first, as it makes the picture.
 */
#include "game/platform/guide/AdChara.h"

#include "game/toolkit/QBFrameAnimation.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kPicture{.z = 1, .tag = 10};
constexpr float kFrameSeconds = 0.3f;
constexpr float kPauseSeconds = 1.0f;

}  // namespace

void AdChara::init(int number) {
    prefix_ = formatted("ad_chara_%02d_", number);
    picture_ = &add(QBUI::createSprite(frame(1), fromCentre(249, 388)), kPicture);
    picture_->setVisible(false);
}

void AdChara::startShowChara() {
    QBFrameAnimation::Names frames;
    for (int number = 1; number <= MAX_AD_CHARA_KOMA; ++number) frames.push_back(frame(number));
    const Action peep = QBFrameAnimation::createAnimate(frames, kFrameSeconds);
    const Action peepAgain = sequence(call([this] { showFirstFrame(); }), delay(kPauseSeconds), peep);
    const auto end = [this] {
        stopShowChara();
        if (endShowListener_) endShowListener_();
    };

    picture_->stopActions();
    picture_->setVisible(true);
    // The first peep starts without the pause that leads each repeat, so the repeats are one fewer
    // than AD_CHARA_SHOW_TIMES.
    picture_->run(sequence(peep, repeat(peepAgain, AD_CHARA_SHOW_TIMES - 1), call(end)));
}

void AdChara::stopShowChara() {
    picture_->stopActions();
    picture_->setVisible(false);
    showFirstFrame();
}

void AdChara::showFirstFrame() {
    QBUtil::replaceSprite(*picture_, frame(1));
}

}  // namespace game
