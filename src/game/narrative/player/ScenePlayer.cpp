#include "game/narrative/player/ScenePlayer.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBackLayer{.z = 1, .tag = 0};
constexpr Colour kDim = kBlack.withAlpha(200);

}  // namespace

ScenePlayer::ScenePlayer(const Manner& manner)
    : manner_(manner),
      backLayer_(setBackLayerColor(kDim, kBackLayer)),
      charaBase_(add(Layer::create(), manner.charaBase)),
      textBox_(add(StoryText::create(), manner.textBox)) {
    setModal();
    charaBase_.setCascadesOpacity(true);
    textBox_.init(this, manner.type);
    textBox_.setVisible(false);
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
    const bool back = index < current_;
    current_ = index;
    setChara();
    checkStoryTextNext(back);
}

void ScenePlayer::fadeinChara(std::function<void()> shown) {
    charaBase_.run(sequence(delay(0.2f), fadeIn(0.7f), call(std::move(shown))));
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
    for (int number = 1; number <= std::ssize(lines_); ++number) {
        const std::string file = getVoiceFile(number);
        logLine("%s Voiceキャッシュ削除 [%s]", manner_.logName, file);
        gam().uncache(file);
    }
}

}  // namespace game
