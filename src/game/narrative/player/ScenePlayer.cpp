/*
 * Pages through a list of lines and keeps the index of the current one, along with the id of the
 * voice now playing. An arrow tap stops the voice and goes through `turnTo`, which moves the index
 * and then has the derived player draw its figures and put up text and voice, in that order.
 */
#include "game/narrative/player/ScenePlayer.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBackLayer{.z = 1, .tag = 0};
constexpr Colour kDim = kBlack.withAlpha(200);
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeSeconds = 0.7f;

}  // namespace

// `manner_` must stay declared ahead of the layers, since making them reads their slots and the
// box's type from it.
ScenePlayer::ScenePlayer(const Manner& manner)
    : manner_(manner),
      backLayer_(setBackLayerColor(kDim, kBackLayer)),
      charaBase_(initCharaBase()),
      textBox_(initStoryText()) {
    setModal();
}

Layer& ScenePlayer::initCharaBase() {
    Layer& base = add(Layer::create(), manner_.charaBase);
    base.setCascadesOpacity(true);
    return base;
}

StoryText& ScenePlayer::initStoryText() {
    StoryText& box = add(StoryText::create(), manner_.textBox);
    box.init(this, manner_.type);
    box.setVisible(false);
    return box;
}

void ScenePlayer::btnLeftTapped() {
    stopVoice();
    if (current_ > 0) turnTo(current_ - 1);
}

void ScenePlayer::btnRightTapped() {
    stopVoice();
    if (hasMoreLines()) {
        turnTo(current_ + 1);
    } else {
        pagedPastEnd();
    }
}

void ScenePlayer::turnTo(int index) {
    // Compared before `current_` is overwritten. Turning to the line that is already current
    // counts as forward.
    const bool back = index < current_;
    current_ = index;
    setChara();
    checkStoryTextNext(back);
}

void ScenePlayer::fadeinChara(std::function<void()> shown) {
    charaBase_.run(sequence(delay(kFadeDelay), fadeIn(kFadeSeconds), call(std::move(shown))));
}

void ScenePlayer::showStoryText() {
    textBox_.setTitle(ParamLoader::getCharaName(line().speaker));
    textBox_.setStory(line().text);
    textBox_.setVisible(true);
}

void ScenePlayer::playVoice() {
    const std::string file = getVoiceFile(current_ + 1);
    voiceId_ = file.empty() ? AudioPlayer::kNoSound : gam().playVOICEKV(file);
    gam().setVoiceId(manner_.voice, voiceId_);
}

void ScenePlayer::stopVoice() const {
    if (voiceId_ != AudioPlayer::kNoSound) gam().stopSe(voiceId_);
}

void ScenePlayer::clearVoiceChache() const {
    // The names are worked out from the lines now loaded, so this has to run before `setLines`
    // replaces them.
    for (int number = 1; number <= std::ssize(lines_); ++number) {
        const std::string file = getVoiceFile(number);
        logLine(manner_.droppedVoiceLog, file);
        gam().uncache(file);
    }
}

}  // namespace game
