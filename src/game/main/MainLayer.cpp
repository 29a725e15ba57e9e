/*
 * Builds the play screen and switches play on and off. The constructor registers the events;
 * init() then fixes the stage, makes the parts and lets checkStart() choose between the opening
 * and play. A flow that takes the screen over goes through beginInterlude(), which also stops
 * play. What arrives meanwhile waits in waitingMark_ and bonusWaits_, and startGame() gives it its
 * turn before play. Touches reach the parts only while playing_ is set.
 */
#include "game/main/MainLayer.h"

#include "game/data/Progress.h"
#include "game/main/ReadyPictures.h"
#include "game/main/character/CharaMini.h"
#include "game/main/food/EsaController.h"
#include "game/main/gauges/EmoCounter.h"
#include "game/main/gauges/ExpCounter.h"
#include "game/main/hearts/HeartController.h"
#include "game/main/menus/BackLayer.h"
#include "game/main/menus/MenuLayer.h"
#include "game/main/menus/UpperMenu.h"
#include "game/main/stocks/RefillController.h"
#include "game/narrative/story/StoryImage.h"
#include "game/platform/guide/AdCharaController.h"
#include "game/platform/guide/InfoCharaController.h"
#include "game/platform/publisher/Vynmanager.h"
#include "game/shell/AndroidKeyController.h"
#include "game/shell/launch/InitScene.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

// From back to front.
constexpr Slot kBackPicture{.z = 10, .tag = 0};
constexpr Slot kAdCharacter{.z = 20, .tag = 12};
constexpr Slot kCharacter{.z = 30, .tag = 2};
constexpr Slot kFood{.z = 35, .tag = 5};
constexpr Slot kHearts{.z = 35, .tag = 6};
constexpr Slot kGuide{.z = 40, .tag = 11};
constexpr Slot kFrontPicture{.z = 50, .tag = 1};
constexpr Slot kTopBar{.z = 60, .tag = 4};
constexpr Slot kExperienceGauge{.z = 70, .tag = 16};
constexpr Slot kEmotionGauge{.z = 80, .tag = 17};
constexpr Slot kBottomBar{.z = 100, .tag = 3};
constexpr Slot kSpecialFoodPicture{.z = 310, .tag = 8};
constexpr Slot kSpecialFoodRefill{.z = 1000, .tag = 22};
constexpr Slot kTalkRefill{.z = 1000, .tag = 21};

constexpr float kTitleGoneSeconds = 1.0f;

// Makes a part, hands it its arguments if it takes any, and adds it.
template <class Part, class... Args>
Part* addPart(Node& screen, Slot slot, Args&&... args) {
    auto part = Part::create();
    // Without arguments init() is not called at all, so a part whose init() takes none would have
    // to be set up by its create().
    if constexpr (sizeof...(Args) > 0) part->init(std::forward<Args>(args)...);
    // The screen takes ownership. The pointer that comes back is only borrowed, and is good for as
    // long as the part stays a child.
    return &screen.add(std::move(part), slot);
}

}  // namespace

// The handlers registered here use parts that init() makes, so init() has to run before any of
// these events is posted.
MainLayer::MainLayer() {
    setTouchEnabled(true);
    setAndroidkeyControll(AndroidKeyController::create());
    initCustomEvent();
    InitScene::sharedInstance().setStandup();
    Vynmanager::getInstance().setHost(*this);
    Vynmanager::getInstance().LoadDBAndSetCD();
}

void MainLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_GAME_START, [this] { startGameEvent(); });
    listen(CUSTOM_EVENT_GAME_STOP, [this] { stopGameEvent(); });
    listen(CUSTOM_EVENT_MAIN_BGM_PLAY, [this] { playBGMEvent(); });
    listen(CUSTOM_EVENT_START_BONUS_STAGE, [this] { startBonusEvent(); });
    listen(CUSTOM_EVENT_EXP_COUNTER_UP_END, [this](const Value& result) { callbackExpUp(result.asInt()); });
    listen(CUSTOM_EVENT_SHOW_AD_INST_CLOSE_POP, [this] { showInterstitialClosePopEvent(); });
    listen(CUSTOM_EVENT_MENU_MAIN_EXPL, [this] { menuEventExpLarge(); });
    listen(CUSTOM_EVENT_MENU_MAIN_TALK, [this] { menuEventTalk(); });
    initPopupEvents();
}

// The order matters. The stage comes first, because the music and several parts are chosen by it.
// checkStart() comes after initChildren(), because it can start play at once, and that drives the
// parts.
void MainLayer::init(FromType from) {
    from_ = from;
    initStageParam();
    setBGM();
    initChildren();
    checkStart();
    readyPictures_ = readyPicturesFor(stage_);
    // Only the way in from the title drops the earlier screens, one second after this screen has
    // been built.
    if (from == FromType::FROM_TITLE)
        runAfter(kTitleGoneSeconds, [] { InitScene::sharedInstance().dropScreens(); });
}

void MainLayer::initStageParam() {
    // currentStage() clamps, so a saved 0 becomes stage 1 and a number above STAGE_ALL becomes
    // STAGE_ALL.
    stage_ = currentStage();
}

void MainLayer::initChildren() {
    backPicture_ = addPart<BackLayer>(*this, kBackPicture, BackLayer::Type::Back, stage_);
    frontPicture_ = addPart<BackLayer>(*this, kFrontPicture, BackLayer::Type::Front, stage_);
    emotionGauge_ = addPart<EmoCounter>(*this, kEmotionGauge);
    experienceGauge_ = addPart<ExpCounter>(*this, kExperienceGauge);
    character_ = addPart<CharaMini>(*this, kCharacter, stage_);
    topBar_ = addPart<UpperMenu>(*this, kTopBar);
    bottomBar_ = addPart<MenuLayer>(*this, kBottomBar);
    // Reaches into both bars, so it has to follow them. The menus then stay off until startGame()
    // turns them on.
    setMenuEnabled(false);
    food_ = addPart<EsaController>(*this, kFood, stage_);
    hearts_ = addPart<HeartController>(*this, kHearts);
    specialFoodPicture_ = addPart<StoryImage>(*this, kSpecialFoodPicture, StoryImage::Type::MainScreen);
    specialFoodRefill_ = addPart<ExpLRecoverController>(*this, kSpecialFoodRefill);
    addPart<TalkCountController>(*this, kTalkRefill);
    // The first kGuide places the part; the screen and the z after it are arguments for its
    // init(). The next part works the same way.
    guide_ = addPart<InfoCharaController>(*this, kGuide, *this, kGuide.z);
    adCharacter_ = addPart<AdCharaController>(*this, kAdCharacter, *this, kAdCharacter.z);
}

void MainLayer::checkStart() {
    logLine("[MainLayer::checkStart]");
    // After an ending the opening is shown even if its bit is already set. This path returns
    // without starting play, which is left to the end of the story.
    if (from_ == FromType::FROM_ENDING || !gdm().isInitPlay(kOpeningPlayed)) {
        gam().bgmOpening();
        return showStoryOP();
    }
    keepMissedBranchStory();
    playBGM();
    // Both branches start play, since randomShowOwnAdPopup() does nothing but call startGame().
    if (from_ == FromType::FROM_TITLE) {
        randomShowOwnAdPopup();
    } else {
        startGame();
    }
}

void MainLayer::setBGM() {
    // A table entry "theme" gives "theme.mp3". An empty one stays empty instead of becoming
    // ".mp3", and playBGM() then leaves the music alone.
    const std::string stem = ParamLoader::getStageParam(KEY_STAGE_PARAM::MainMusic, stage_);
    music_ = stem.empty() ? stem : formatted("%s.mp3", stem);
}

void MainLayer::playBGM() {
    // Bonus time has its own music, and may have begun just as a story or a talk ended.
    if (interlude_ == Interlude::Bonus) return;
    if (!music_.empty()) gam().playBGMKV(music_, true);
}

// --- The play switch

void MainLayer::startGame() {
    logLine("MainLayer::startGame");
    if (playing_) return logLine("MainLayer::startGame:[すでにスタート済み]");
    // The interlude is tested first, so that nothing waiting is released into the middle of
    // another flow. If a released event takes the screen over, play stays off and that event's end
    // has to call startGame() again.
    if (inInterlude() || startWhatWaited()) return;
    playing_ = true;
    showAdAll();
    setMenuEnabled(true);
    startCharaAction();
    startEsaAction();
    setInfoCharaEnabled(true);
    setAdCharaEnabled(true);
}

void MainLayer::stopGame() {
    logLine("MainLayer::stopGame");
    if (!playing_) return logLine("MainLayer::stopGame:[すでにストップ済み]");
    playing_ = false;
    cancelSchedule(kDelayedStart);
    stopCharaAction();
    setMenuEnabled(false);
    stopEsaAction();
    hideAdAll();
    setInfoCharaEnabled(false);
    setAdCharaEnabled(false);
}

// The interlude is set before play stops, and also when play was already stopped, where stopGame()
// returns early. From here on startGame() refuses until endInterlude().
void MainLayer::beginInterlude(Interlude interlude) {
    interlude_ = interlude;
    stopGame();
}

// Releases at most one event per call, a gauge mark before bonus time. If both wait, bonusWaits_
// is not touched and keeps its turn for a later call. The exchange clears an entry before its
// handler runs, so a startGame() from inside the handler cannot release it again.
bool MainLayer::startWhatWaited() {
    if (waitingMark_ != GaugeMark::None) {
        startExpUpEvent(std::exchange(waitingMark_, GaugeMark::None));
    } else if (std::exchange(bonusWaits_, false)) {
        startReadyBonus();
    }
    // A released event need not begin an interlude. If it did not, this is false and startGame()
    // carries on.
    return inInterlude();
}

// --- Touches

bool MainLayer::touchBegan(Vec2 point) {
    if (!playing_) return false;
    // The first part that takes the touch keeps it: a tap on food does not also reach the hearts
    // or the character. A heart, below, does not keep it, so the character gets that touch as
    // well.
    if (guide_->touchBegan(point) || adCharacter_->touchBegan(point) || food_->tapEsa(point)) return true;
    tapHeart(point);
    character_->tapBegin(point);
    return true;
}

// Dragging can take food and hearts too, but the guide and the advertisement character react only
// to the start of a touch.
void MainLayer::touchMoved(Vec2 point) {
    if (!playing_ || food_->tapEsa(point)) return;
    tapHeart(point);
    character_->tapMove(point);
}

void MainLayer::touchEnded(Vec2) {
    // Also runs for a touch that began on food or the guide, so the character can get a tapEnd()
    // without a tapBegin().
    if (playing_) character_->tapEnd();
}

void MainLayer::tapHeart(Vec2 point) {
    if (hearts_->tapHeart(point)) post(CUSTOM_EVENT_CHARA_MINI_FACE_LIKE_TEMP);
}

// --- What the flows ask of the parts

void MainLayer::showChara() {
    character_->show();
}

void MainLayer::hideChara() {
    character_->hide();
}

void MainLayer::startCharaAction() {
    character_->startAction();
}

void MainLayer::stopCharaAction() {
    character_->stopAction();
}

void MainLayer::startEsaAction() {
    food_->startFallTimer();
}

void MainLayer::stopEsaAction() {
    food_->stopFallTimer();
}

void MainLayer::updateEsaStage() {
    food_->updateStage(stage_);
}

void MainLayer::saveEsaDB() {
    food_->saveDB();
}

void MainLayer::fallEsaBonus() {
    food_->fall(true);
}

void MainLayer::resetExpCounter() {
    experienceGauge_->reset();
}

bool MainLayer::checkExpRecover() {
    return specialFoodRefill_->checkShowExpLRecover();
}

void MainLayer::setMenuEnabled(bool on) {
    topBar_->setMenuEnabled(on);
    bottomBar_->setMenuEnabled(on);
}

void MainLayer::setMenuVisible(bool visible) {
    topBar_->setVisible(visible);
    bottomBar_->setMenuVisible(visible);
}

void MainLayer::setCounterVisible(bool visible) {
    emotionGauge_->setVisible(visible);
    experienceGauge_->setVisible(visible);
}

void MainLayer::setInfoCharaEnabled(bool on) {
    guide_->setCharaTapEnabled(on);
    guide_->setActionEnabled(on);
}

void MainLayer::setAdCharaEnabled(bool on) {
    adCharacter_->setCharaTapEnabled(on);
    adCharacter_->setActionEnabled(on);
}

// Keeps both layers and changes only their pictures. It reads stage_, as updateEsaStage() does, so
// the new stage has to be set before either is called.
void MainLayer::replaceBackLayer() {
    backPicture_->replaceBg(BackLayer::Type::Back, stage_);
    frontPicture_->replaceBg(BackLayer::Type::Front, stage_);
}

}  // namespace game
