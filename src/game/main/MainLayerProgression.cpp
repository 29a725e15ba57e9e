// The main screen's way through the story. A stage's first event plays as it begins, and one more at each
// mark of the gauge; a full gauge plays any that are left, and leads on to an evolution, the fork or an
// ending. Events count from 1 where they are shown, and from 0 (as an "index") where they are recorded.
#include "game/data/Progress.h"
#include "game/main/DataBookUnlocks.h"
#include "game/main/MainLayer.h"
#include "game/main/ReadyPictures.h"
#include "game/main/character/CharaMini.h"
#include "game/narrative/fork/ForkController.h"
#include "game/narrative/talk/TalkController.h"
#include "game/shell/TransScenes.h"
#include "game/toolkit/Checkpoints.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kWhiteOut{.z = 300, .tag = 20};
constexpr Slot kStory{.z = 400, .tag = 13};
constexpr Slot kTalk{.z = 410, .tag = 14};
constexpr Slot kFork{.z = 410, .tag = 15};

constexpr float kMarkPauseSeconds = 0.2f;
constexpr float kNewFormAloneSeconds = 2.0f;  // Before the room changes too.
constexpr std::string_view kCloseStory = "MainLayer::callbackCloseStory";

}  // namespace

// --- Marks and story events

void MainLayer::callbackExpUp(int result) {
    logLine("経験値カウントアップコールバック:Param[%d]", result);
    const auto mark = std::min(static_cast<GaugeMark>(result), GaugeMark::Full);
    if (mark <= GaugeMark::None) return;
    if (interlude_ == Interlude::SpecialFood) endInterlude();

    if (mark != GaugeMark::SpecialFoodCounted) {
        startExpUpEvent(mark);
    } else if (!inInterlude()) {
        checkExpSpUp();
    }
}

void MainLayer::startExpUpEvent(GaugeMark mark) {
    // The stage that reached this mark is over.
    if (interlude_ == Interlude::StageChange) return;
    if (interlude_ == Interlude::Story) {
        // Each story's end looks at the mark again.
        gaugeMark_ = std::max(gaugeMark_, mark);
    } else if (inInterlude()) {
        waitingMark_ = std::max(waitingMark_, mark);
    } else {
        beginInterlude(Interlude::Story);
        gaugeMark_ = mark;
        runAfter(kMarkPauseSeconds, [this] {
            if (checkStoryEvent()) return;
            endInterlude();
            startGame();
        });
    }
}

// Starts the next event that is due or, after the last, the evolution. False when nothing is due.
bool MainLayer::checkStoryEvent() {
    const Checkpoints reached("MainLayer::checkStoryEvent");
    reached("[init]");
    logLine("Storyイベント発生チェック");
    const int eventsDue = std::min(static_cast<int>(gaugeMark_), STAGE_STORY_NUM);
    int index = 1;
    while (index < eventsDue && gdm().isUnlockStoryNowStage(index)) ++index;
    const bool tells = index < eventsDue;
    const bool evolves = !tells && gaugeMark_ == GaugeMark::Full;

    reached(100);
    if (tells) {
        const auto step = [&](int number) { reached(formatted("[ストーリーあり]:%d:[%d]", number, index)); };
        step(1);
        showStoryStage(stage_, index + 1);
        step(2);
        setDBUnlockStage(stage_, index);
        step(3);
    }
    reached(200);
    if (evolves) {
        reached("[進化あり]");
        logLine("進化あり！");
        gam().stopBgm();
        checkEvolusion();
    }
    reached(300);
    return tells || evolves;
}

void MainLayer::showStoryOP() {
    interlude_ = Interlude::StageChange;
    showStory(StoryController::Type::Opening, 0, 0);
}

void MainLayer::showStoryStage(int stage, int event) {
    logLine("ストーリーイベント開始：stage=[%d] event=[%d]", stage, event);
    showStory(StoryController::Type::Stage, stage, event);
}

void MainLayer::showStory(StoryController::Type type, int stage, int event) {
    hideChara();
    auto story = StoryController::create();
    story->init(type, stage, event);
    story->addCloseEventListener([this](StoryController::Type closed) { callbackCloseStory(closed); });
    add(std::move(story), kStory).startShow();
}

void MainLayer::callbackCloseStory(StoryController::Type closed) {
    showChara();
    if (closed == StoryController::Type::Opening) return showStoryStage(stage_, 1);
    if (closed != StoryController::Type::Stage) return;
    if (gdm().isInitPlay(kOpeningPlayed)) {
        closeStageStory();
    } else {
        closeFirstStoryEver();
    }
}

void MainLayer::closeFirstStoryEver() {
    endInterlude();
    gdm().setInitPlay(kOpeningPlayed, true);
    setDBUnlockStage(stage_, 0);
    showHelpPopup(true);
    playBGM();
}

void MainLayer::closeStageStory() {
    const Checkpoints reached(kCloseStory);
    reached(100);
    if (checkStoryEvent()) {
        reached("[連続あり]");
    } else {
        reached("[連続なし][100]");
        resumeAfterStory();
        reached("[連続なし][200]");
        playBGM();
        reached("[連続なし][300]");
        checkStoryUnlock();
        reached("[連続なし][400]");
    }
    reached(200);
}

void MainLayer::resumeAfterStory() {
    const bool stageBegins = gaugeMark_ == GaugeMark::None;
    const auto step = [&](int number) {
        Checkpoints{kCloseStory}(formatted("[連続なし][%s]:%d:[stage=%d]",
                                           stageBegins ? "ステージ冒頭" : "ステージ冒頭じゃない", number,
                                           stage_));
    };
    endInterlude();
    step(1);
    if (stageBegins) {
        checkReviewPopShow();
        step(2);
        setDBUnlockStage(stage_, 0);
    } else {
        showInterstitialCloseStory();
        step(2);
        startGame();
    }
    step(3);
}

void MainLayer::setDBUnlockStage(int stage, int index) {
    unlockStoryInDataBook(stage, index);
    gdm().setUnlockStoryNowStage(index, true);
    gdm().saveMainData();
    gdm().saveSubData();
}

// A first event is not played again after a quit, since the full gauge or the fork's answer before it has put
// it into the data book. A quit just after the answer, or a save from before the answer did so, can lack it,
// and the fork's own entry too. Beyond the normal stages the fork was answered, whatever its entry says.
void MainLayer::keepMissedBranchStory() {
    if (stage_ <= STAGE_NORMAL) return;
    if (!gdm().isUnlockStory(stage_, 0)) setDBUnlockStage(stage_, 0);
    setDBUnlockFork();
}

void MainLayer::checkReviewPopShow() {
    if (stage_ != 1) {
        gdm().setEvolutionCount(saturatingAdd(gdm().getEvolutionCount(), 1));
        gdm().saveMainData();
        logLine("進化回数:[%d] レビューPOP表示なし", gdm().getEvolutionCount());
        showInterstitialEvolution();
    }
    startGame();
}

// --- Talks

void MainLayer::checkStoryUnlock() {
    const bool earned = stage_ > TALK_UNLOCK_STAGE ||
                        (stage_ == TALK_UNLOCK_STAGE && static_cast<int>(gaugeMark_) >= TALK_UNLOCK_EVENT);
    if (gdm().isUnlockTalk() || !earned) return;
    gdm().setUnlockTalk(true);
    gdm().saveMainData();
    showStoryUnlockPopup();
}

void MainLayer::showTalk(int stage) {
    if (inInterlude()) return;
    beginInterlude(Interlude::Talk);
    hideChara();
    auto talk = TalkController::create();
    talk->init(stage);
    talk->addCloseEventListener([this](int, int) { callbackCloseTalk(); });
    add(std::move(talk), kTalk).start();
}

void MainLayer::callbackCloseTalk() {
    const Checkpoints reached("MainLayer::callbackCloseTalk");
    reached(100);
    endInterlude();
    reached(200);
    showChara();
    reached(300);
    startGame();
    reached(400);
    playBGM();
    reached(500);
}

// --- Evolution

void MainLayer::checkEvolusion() {
    interlude_ = Interlude::StageChange;
    switch (afterFullGauge(stage_)) {
        case AfterFullGauge::Ending:
            return checkShowEnding();
        case AfterFullGauge::Fork:
            return showFork();
        case AfterFullGauge::Evolution:
            return startEvolution(stage_ + 1);
    }
}

void MainLayer::startEvolution(int stage) {
    updateEvolutionDB(stage);
    readyPictures_ = readyPicturesFor(stage);
    hideAdAll();
    setBGM();
    gam().seEvolution();
    evolutionParticle();
    fadeInEffect();
}

// The experience goes with the stage that earned it, although the gauge looks full until the room changes.
void MainLayer::updateEvolutionDB(int stage) {
    stage_ = stage;
    updateEsaStage();
    gdm().setCharaStageNow(stage);
    gdm().setExp(0);
    gdm().initUnlockStoryNowStage();
    gdm().setDebugTalkCountReset();
    gdm().saveMainData();
    gdm().saveSubData();
}

void MainLayer::evolutionParticle() {
    ParticleController::evolution(*this, canvasSize().at(anchor::kBottom));
}

void MainLayer::fadeInEffect() {
    ColourLayer& white = add(QBUI::createColorLayerFull(kWhite), kWhiteOut);
    white.setOpacity(0);
    white.run(sequence(delay(0.7f), fadeIn(0.7f), call([this] { replaceChara(); }), delay(1.0f),
                       fadeOut(0.2f), removeSelf()));
}

void MainLayer::replaceChara() {
    character_->evolusion(stage_);
    runAfter(kNewFormAloneSeconds, [this] { replaceStage(); });
}

void MainLayer::replaceStage() {
    replaceBackLayer();
    resetExpCounter();
    gaugeMark_ = GaugeMark::None;
    showEvolusionPopup();
    checkShowEmoCounterAtt();
}

void MainLayer::checkShowEmoCounterAtt() const {
    if (stage_ > STAGE_NORMAL) post(CUSTOM_EVENT_EMO_COUNTER_SHOW_ATT);
}

// --- The fork and the endings

void MainLayer::showFork() {
    auto fork = ForkController::create();
    fork->addCloseEventListener([this](int stage) { callbackFork(stage); });
    add(std::move(fork), kFork).startShow();
}

// The branch's opening goes into the data book once the stage is saved, so that a quit between the two leaves
// nothing there that will not play.
void MainLayer::callbackFork(int stage) {
    startEvolution(stage);
    unlockStoryInDataBook(stage, 0);
    setDBUnlockFork();
}

void MainLayer::setDBUnlockFork() {
    if (gdm().isUnlockFork()) return;
    gdm().setUnlockFork(true);
    gdm().setDataForkNew(true);
    gdm().saveDataAll();
    post(CUSTOM_EVENT_MENU_DATA_CHECK_SHOW_NEW);
}

void MainLayer::checkShowEnding() const {
    const int emotion = currentEmotion();
    if (ENDING_BAD_ENABLED) logLine("Good判定 now=[%f] 閾値=[%f]", static_cast<float>(emotion), kFullEmotion);
    startEnding(endingFor(stage_, emotion));
}

void MainLayer::startEnding(int ending) {
    gts().toEndingScene(ending);
}

}  // namespace game
