/*
 * Plays the fork's talk line by line and then asks its question. ScenePlayer does the paging and
 * calls the overrides here; paging past the end opens the question. The answer goes on to a
 * confirmation, and a no there brings the question back, so the two popups alternate until a yes.
 * That yes, or the close button of a replay, ends in close.
 */
#include "game/narrative/fork/ForkController.h"

#include "game/narrative/fork/ForkConfirmPopup.h"
#include "game/narrative/fork/ForkQAPop.h"
#include "game/narrative/talk/TalkChara.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kCharaBase{.z = 10, .tag = 1};
constexpr Slot kChara{.z = 10, .tag = 2};
constexpr Slot kTextBox{.z = 20, .tag = 3};
constexpr Slot kQuestion{.z = 50, .tag = 4};
constexpr Slot kConfirmation{.z = 50};

}  // namespace

ForkController::ForkController()
    : ScenePlayer({.type = StoryText::TYPE::Fork,
                   .voice = AudioEnginePX::Voice::Fork,
                   .droppedVoiceLog = "Fork Voiceキャッシュ削除 [%s]",
                   .charaBase = kCharaBase,
                   .textBox = kTextBox}),
      chara_(charaBase().add(TalkChara::create(), kChara)) {
    charaBase().setOpacity(0);
    setLines(records_, ParamLoader::getForkTalkText());
    // Dresses the character for the current line before startShow fades it in. The qualified name
    // shows that a constructor does not reach a derived class's override.
    ForkController::setChara();
}

void ForkController::startShow() {
    fadeinChara([this] { checkStoryTextNext(/*back=*/false); });
}

void ForkController::setChara() {
    chara_.setChara(records_[currentLine()].body, records_[currentLine()].face);
}

// The direction of paging makes no difference to what is shown, so the parameter stays unnamed.
void ForkController::checkStoryTextNext(bool) {
    setStoryTextMenu();
    showStoryText();
    playVoice();
}

void ForkController::setStoryTextMenu() {
    // After the last line, the arrow leads to the question.
    const bool more = hasMoreLines() || !replay_;
    showArrows(more);
    textBox().setMenuVisibleClose(!more);
}

void ForkController::hideStoryTextMenu() {
    hideArrows();
    textBox().setMenuVisibleClose(false);
}

std::string ForkController::getVoiceFile(int number) const {
    return formatted("voice_fork_%02d.mp3", number);
}

void ForkController::checkShowQAPop() {
    // The arrows go before the question opens, so that the talk cannot be paged behind it.
    hideStoryTextMenu();
    showQAPop();
    clearVoiceChache();
}

void ForkController::showQAPop() {
    askWith(*this, ForkQAPop::create(), kQuestion, [this](int answer) { callbackQAPop(answer); });
}

void ForkController::callbackQAPop(int answer) {
    auto popup = ForkConfirmPopup::create();
    popup->init(answer);
    askWith(*this, popup, kConfirmation, [this](int confirmed) { callbackConfirmPopup(confirmed); });
}

void ForkController::callbackConfirmPopup(int answer) {
    if (answer == ForkConfirmPopup::kNo) {
        showQAPop();
    } else {
        // Branches count from 1 and their stages follow the normal ones, so branch 2 gives
        // STAGE_NORMAL + 2.
        close(STAGE_NORMAL + answer);
    }
}

void ForkController::btnCloseTapped() {
    stopVoice();
    close(kReplayClosed);
}

void ForkController::close(int result) {
    // The listener is called first, since removal may destroy this layer and the listener with it.
    // Nothing may use the object after that.
    if (closeListener_) closeListener_(result);
    removeFromParent();
}

}  // namespace game
