/*
 * Plays a story line by line with two portraits, a picture for the lines that have one, and effect
 * lines that turn the page under a white flash. `init` loads the records and texts, and
 * `startShow` fades the portraits in before turning to the first line. A turned page comes back
 * through `setChara` and then `checkStoryTextNext`, which either plays the line's voice or deals
 * with an effect. Records and lines share one index, so they must be loaded together.
 */
#include "game/narrative/story/StoryController.h"

#include "game/narrative/story/StoryChara.h"
#include "game/narrative/story/StoryImage.h"
#include "game/toolkit/Checkpoints.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kPortraitBase{.z = 10, .tag = 1};
constexpr Slot kTextBox{.z = 20, .tag = 4};
constexpr Slot kImage{.z = 5, .tag = 5};
constexpr Slot kFlash{.z = 100, .tag = 6};

constexpr int kBehind = 10;
constexpr int kInFront = 20;
// The right portrait starts in front, until a line with a single speaker settles the order anew.
constexpr Slot kLeftPortrait{.z = kBehind, .tag = 2};
constexpr Slot kRightPortrait{.z = kInFront, .tag = 3};

// An ending lets its background show, and stays while its picture begins to appear.
constexpr int kEndingDim = 100;
constexpr float kEndingLingerSeconds = 0.7f;

// The flash lets the particles rise first. The page is turned while it is all white.
constexpr float kFlashDelay = 0.7f;
constexpr float kFlashFadeSeconds = 0.7f;
// From the start of the flash, the page turns at 1.4 seconds, the white begins to fade at 2.4 and
// is gone at 3.1.
constexpr float kWhiteSeconds = 1.0f;

}  // namespace

StoryController::StoryController()
    : ScenePlayer({.type = StoryText::TYPE::Story,
                   .voice = AudioEnginePX::Voice::Story,
                   .droppedVoiceLog = "Story Voiceキャッシュ削除 [%s]",
                   .charaBase = kPortraitBase,
                   .textBox = kTextBox}),
      left_(initChara(true, kLeftPortrait)),
      right_(initChara(false, kRightPortrait)) {
    // Invisible until `startShow` fades the layer in. The portraits can be added in the
    // initialisers above because the base class has made their layer by then.
    charaBase().setOpacity(0);
}

StoryChara& StoryController::initChara(bool left, Slot slot) {
    StoryChara& portrait = charaBase().add(StoryChara::create(), slot);
    portrait.init(left);
    return portrait;
}

void StoryController::init(Type type, int stage, int number) {
    type_ = type;
    stage_ = stage;
    number_ = number;
    // The kind, stage and number must be set before this, which picks its tables by them. The
    // portraits are set further down, from the records loaded here, so that the first line's
    // figures are in place when the fade begins.
    initParam();
    if (type_ == Type::Ending) backLayer().setOpacity(kEndingDim);
    setPortraits();
    skipAllowed_ = checkStoryTextSkipMenu();
}

void StoryController::initParam() {
    ParamLoader::Texts texts;
    switch (type_) {
        case Type::Opening:
            records_ = ParamLoader::getStoryOpChara();
            texts = ParamLoader::getStoryOpText();
            break;
        case Type::Stage:
            records_ = ParamLoader::getStoryStageChara(stage_, number_);
            texts = ParamLoader::getStoryStageText(stage_, number_);
            break;
        case Type::Ending:
            records_ = ParamLoader::getStoryEndChara(number_);
            texts = ParamLoader::getStoryEndText(number_);
            break;
    }
    // Compared before `setLines` evens the counts out. A mismatch is reported and the story goes
    // on with as many lines as records: with 5 records, a missing fifth text becomes blank and a
    // sixth is dropped.
    if (records_.size() != texts.size()) {
        host().showMessageBox("データエラー",
                              "セリフデータにてキャラ指定とテキストのセリフ数があってない、要確認");
    }
    // This may add a blank record to `records_`, so that `records_[currentLine()]` exists even for
    // an empty table.
    setLines(records_, std::move(texts));
}

// Only what has been seen before can be skipped.
bool StoryController::checkStoryTextSkipMenu() const {
    switch (type_) {
        case Type::Opening:
            return gdm().isInitPlay(1);
        case Type::Stage:
            // Events and endings count from 1 here, but these checks take them from 0: event 1
            // asks about 0.
            return gdm().isUnlockStory(stage_, number_ - 1);
        case Type::Ending:
            return gdm().isCharaComplete(number_ - 1);
    }
    return false;
}

void StoryController::startShow() {
    gdm().clearDebugLog();
    playMusic();
    // Turning from the first line to itself counts as forward, so an effect there is played and
    // not stepped over.
    fadeinChara([this] { turnTo(currentLine()); });
}

void StoryController::playMusic() const {
    switch (type_) {
        case Type::Opening:
            return gam().bgmOpening();
        case Type::Stage:
            return playStageMusic(KEY_STAGE_PARAM::StoryMusic, stage_);
        case Type::Ending:
            // Ending 1 plays entry 0, so an ending's number has to be 1 or more by now.
            return gam().playBGMKV(BGM_ENDINGS[number_ - 1], true);
    }
}

std::string StoryController::getVoiceFile(int number) const {
    switch (type_) {
        case Type::Opening:
            return formatted("voice_OP_%02d.mp3", number);
        case Type::Stage:
            return formatted("voice_stage_%02d%02d%02d.mp3", stage_, number_, number);
        case Type::Ending:
            return formatted("voice_END_%02d%02d.mp3", number_, number);
    }
    return {};
}

void StoryController::setChara() {
    setPortraits();
    checkShowStoryImage();
}

void StoryController::setPortraits() {
    const auto& record = records_[currentLine()];
    const bool both = record.side == "LR";
    const bool leftAlone = record.side == "L";
    const bool rightAlone = record.side == "R";
    // "LR" lights both portraits, and "L" or "R" just one. With another value both are greyed,
    // though still shown if they have a body.
    left_.setChara(record.leftBody, record.leftFace, both || leftAlone);
    right_.setChara(record.rightBody, record.rightFace, both || rightAlone);
    // Depth changes for a single speaker alone. On other lines the portraits keep the order that
    // they had.
    if (leftAlone || rightAlone) {
        left_.setZ(leftAlone ? kInFront : kBehind);
        right_.setZ(rightAlone ? kInFront : kBehind);
    }
}

void StoryController::checkShowStoryImage() {
    if (const int number = records_[currentLine()].picture; number >= 1) {
        setStoryImage(number);
    } else {
        setStoryImageHide();
    }
}

void StoryController::setStoryImage(int number) {
    // Made for the first line that has a picture, and then kept. Until then `setStoryImageHide`
    // has nothing to hide.
    if (!image_) {
        image_ = &add(StoryImage::create(), kImage);
        image_->init(StoryImage::Type::Story);
    }
    image_->show(number);
}

void StoryController::setStoryImageHide() {
    if (image_) image_->hide();
}

void StoryController::checkStoryTextNext(bool back) {
    setStoryTextMenu();
    if (!setStoryText()) {
        playVoice();
    } else if (back) {
        btnLeftTapped();  // Paging back steps over an effect.
    } else {
        textBox().setVisible(false);
        startEffect();
    }
}

void StoryController::setStoryTextMenu() {
    const bool more = hasMoreLines();
    showArrows(more);
    textBox().setMenuVisibleClose(!more);
    // Skipping leads to the last line, so there is nothing to offer once that is reached.
    textBox().setMenuVisibleSkip(more && skipAllowed_);
}

bool StoryController::setStoryText() {
    const bool effect = line().text == STORY_EFFECT_TAG;
    if (effect) {
        // Blanked because `passEffect` shows the box again without turning the page when the
        // effect is the last line, and the former words would come back with it.
        textBox().setTitle("");
        textBox().setStory("");
    } else {
        showStoryText();
    }
    return effect;
}

void StoryController::startEffect() {
    // The text box is back before the white has gone, so a quick reader can reach an effect during another.
    effectWaits_ = child(kFlash.tag) != nullptr;
    // The flash already on screen will start this effect from `endEffect`.
    if (effectWaits_) return;
    gam().seEvolution();
    evolutionParticle();
    fadeInEffect();
}

void StoryController::evolutionParticle() {
    ParticleController::evolution(*this, canvasSize().at(anchor::kBottom));
}

void StoryController::fadeInEffect() {
    ColourLayer& flash = add(QBUI::createColorLayerFull(kWhite.withAlpha(0)), kFlash);
    // The page turns between the two fades, while the white covers the change of figures and
    // picture.
    flash.run(sequence(delay(kFlashDelay), fadeIn(kFlashFadeSeconds), call([this] { passEffect(); }),
                       delay(kWhiteSeconds), fadeOut(kFlashFadeSeconds), call([this] { endEffect(); })));
}

void StoryController::passEffect() {
    if (hasMoreLines()) {
        // The flash is still a child at this point, so if the next line is an effect too, it finds
        // the flash and waits.
        turnTo(currentLine() + 1);
    } else {
        textBox().setVisible(true);
    }
}

void StoryController::endEffect() {
    // Removed before the waiting effect starts: `startEffect` looks for this tag, and would go on
    // waiting if it still found the flash.
    removeChild(kFlash.tag);
    if (effectWaits_) startEffect();
}

void StoryController::btnSkipTapped() {
    stopVoice();
    turnTo(lastLine());
}

void StoryController::btnCloseTapped() {
    const Checkpoints checkpoint("StoryController::btnCloseTapped");
    textBox().forgetOwner();  // An ending lingers, and must not be closed twice.
    checkpoint(100);
    stopVoice();
    checkpoint(200);
    clearVoiceChache();
    checkpoint(300);
    // Told while the layer is still in place, since the listener and the type passed to it are
    // members.
    if (closeListener_) closeListener_(type_);
    checkpoint(400);
    if (type_ == Type::Ending) {
        run(sequence(delay(kEndingLingerSeconds), removeSelf()));
    } else {
        removeFromParent();
    }
    // The checkpoint is a local object, so nothing of this layer is touched after its removal.
    checkpoint(500);
}

}  // namespace game
