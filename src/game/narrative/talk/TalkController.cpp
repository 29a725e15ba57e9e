/*
 * Runs a talk from its introduction, through a question, to the branch for the chosen answer.
 * `init` picks the talk and `start` opens the curtain on its first line; the answer then loads the
 * branch's lines in place of the introduction's. Closing the branch sends hearts to the gauge, and
 * a second later `follow` either closes the curtain, whose menu can begin another talk, or ends
 * the event. `talk_`, `type_`, `records_` and `answers_` describe the talk in hand, and most steps
 * read them, so they are replaced before anything is drawn.
 */
#include "game/narrative/talk/TalkController.h"

#include "game/main/popups/GetPop.h"
#include "game/narrative/talk/HeartControllerForTalk.h"
#include "game/narrative/talk/TalkChara.h"
#include "game/narrative/talk/TalkQAPop.h"
#include "game/toolkit/Checkpoints.h"
#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kCharaBase{.z = 10, .tag = 2};
constexpr Slot kChara{.z = 10, .tag = 3};
constexpr Slot kHearts{.z = 15, .tag = 6};
constexpr Slot kTextBox{.z = 20, .tag = 4};
constexpr Slot kQuestion{.z = 50, .tag = 5};
// Above the text box and the question, so that the curtain covers both; the reward's popup goes
// over the curtain in turn.
constexpr Slot kCurtain{.z = 60, .tag = 1};
constexpr Slot kReward{.z = 80};

// Before a talk, in seconds.
constexpr float kFirstCurtainDelay = 1.0f;
constexpr float kLaterCurtainDelay = 0.1f;
constexpr float kCurtainToFirstLine = 0.7f;
// From a branch's last line.
constexpr float kCloseButtonDelay = 0.3f;
// From its close.
constexpr float kHeartsArriveAt = 0.9f;
// Just after the hearts arrive at 0.9, so the gauge has been told of its change before the talk
// can end.
constexpr float kSequelAt = 1.0f;
constexpr float kGaugeDropsAt = 1.5f;
// From a watched video.
constexpr float kBadgeDelay = 0.3f;

constexpr float kReactionY = 800;
constexpr std::string_view kOfferClose = "offer close";
constexpr Checkpoints kEndOfBranch("TalkController::checkTalkEnd");

// The debug menu can have the talks come in the order of their table.
int nextTalkInOrder(int last) {
    logLine("[デバッグ用Talkランダム強制OFF発動]");
    // The stored count may lie beyond this stage's table: with a last index of 2, a count of 5 is
    // taken as 2, and the count is then reset.
    const int index = std::min(gdm().getDebugTalkCount(), last);
    if (index < last) {
        gdm().setDebugTalkCountAdd();
    } else {
        gdm().setDebugTalkCountReset();
    }
    return index;
}

// Lifted, the gauge is drawn over the talk, for the hearts to fly into.
void liftEmotionGauge(bool lifted) {
    post(CUSTOM_EVENT_EMO_COUNTER_SETZOD, lifted);
}

}  // namespace

TalkController::TalkController()
    : ScenePlayer({.type = StoryText::TYPE::Talk,
                   .voice = AudioEnginePX::Voice::Talk,
                   .droppedVoiceLog = "Talk Voiceキャッシュ削除 [%s]",
                   .charaBase = kCharaBase,
                   .textBox = kTextBox}),
      chara_(charaBase().add(TalkChara::create(), kChara)),
      curtain_(add(TalkFront::create(), kCurtain)),
      hearts_(add(HeartControllerForTalk::create(), kHearts)) {
    // The curtain's menu and the video's result come in from outside the run of lines, and each of
    // them can end the talk.
    curtain_.addMenuEventListener([this](TalkFront::Choice choice) { callbackFrontMenu(choice); });
    listen(CUSTOM_EVENT_MOVIE_COMPLETE_TALK_RECOVER02,
           [this](const Value& watched) { movieComplete(watched.asBool()); });
}

// --- Beginning a talk

void TalkController::init(int stage) {
    stage_ = stage;
    // With no talks there is nothing to pick from, and `selectQA` would index an empty table.
    // `start` makes the same check and ends the event.
    if (!hasTalks()) return;
    setParam();
    updateStoryTextRemain();
    updateDBRemainCount();
}

void TalkController::setParam() {
    // The order matters: the talk's number picks the records, and the figure is drawn from the
    // first of those.
    selectQA();
    getTalkInfo(TALK_TYPE::Introduction);
    setChara();
}

void TalkController::selectQA() {
    const std::vector<int> talks = ParamLoader::getTalkStage(stage_);
    // An index and not a count: a stage with 4 talks gives 3.
    const int last = static_cast<int>(talks.size()) - 1;
    talk_ = talks[gdm().isDebugTalkNotRandom() ? nextTalkInOrder(last) : grd().randomIntAtOnce(0, last)];
    // Kept until the branch is closed, when `startHeartRiseEffect` takes the change of emotion
    // from it.
    answers_ = ParamLoader::getTalkQAParam(talk_);
    logLine("QA番号:[%d]", talk_);
}

void TalkController::getTalkInfo(TALK_TYPE type) {
    type_ = type;
    records_ = ParamLoader::getTalkParam(talk_, type);
    setLines(records_, ParamLoader::getTalkText(talk_, type));
}

void TalkController::updateStoryTextRemain() {
    textBox().setRemain(gdm().getTalkEvent());
}

void TalkController::updateDBRemainCount() const {
    post(CUSTOM_EVENT_TALK_MENU_USE_TALK);
}

void TalkController::start() {
    gdm().clearDebugLog();
    // Ending here still tells the listener, so the owner hears of the close even when nothing was
    // shown.
    if (!hasTalks()) return endTalkEvent();
    playMusic();
    startShow(/*first=*/true);
}

void TalkController::playMusic() const {
    playStageMusic(KEY_STAGE_PARAM::TalkMusic, stage_);
}

void TalkController::startShow(bool first) {
    const auto showFirstLine = [this] {
        // Undoes the hiding that `follow` does before the curtain closes. The figure needs no call
        // here, as `setParam` has already set it behind the curtain.
        setStoryFrameVisible(true);
        checkStoryTextNext(/*back=*/false);
    };
    run(sequence(delay(first ? kFirstCurtainDelay : kLaterCurtainDelay),
                 call([this] { curtain_.startOpen(); }), delay(kCurtainToFirstLine), call(showFirstLine)));
}

void TalkController::setStoryFrameVisible(bool visible) {
    textBox().setFlameVisible(visible);
    textBox().setUnderBarVisibele(visible);
}

// --- Lines

void TalkController::setChara() {
    chara_.setChara(records_[currentLine()].body, records_[currentLine()].face);
}

// The direction makes no difference here, since a talk has no effect lines to step over.
void TalkController::checkStoryTextNext(bool) {
    checkStoryTextMenu();
    showStoryText();
    playVoice();
}

void TalkController::checkStoryTextMenu() {
    // After the introduction's last line, the arrow leads to the question.
    const bool more = hasMoreLines() || type_ == TALK_TYPE::Introduction;
    showArrows(more);
    if (more) {
        // An offer left pending could bring the button back after the branch has been closed.
        cancelSchedule(kOfferClose);
        textBox().setMenuVisibleClose(false);
    } else {
        // Reached on a branch's last line. The badge is written afresh here because a talk begun
        // from the curtain's menu does not write it at its start.
        updateStoryTextRemain();
        scheduleOnce(kOfferClose, kCloseButtonDelay, [this] { textBox().setMenuVisibleClose(true); });
    }
}

std::string TalkController::getVoiceFile(int number) const {
    return formatted("voice_talk_%02d%02d%02d.mp3", talk_, type_, number);
}

// --- The question

void TalkController::checkShowQAPop() {
    // A branch has no question of its own, so there this does nothing.
    if (type_ != TALK_TYPE::Introduction) return;
    // The files' names contain `type_`, so the introduction's voices must be dropped before the
    // answer changes it.
    clearVoiceChache();
    // Keeps the lines from being paged while the question is up. The branch's first line sets the
    // arrows again.
    hideArrows();
    showQAPop();
}

void TalkController::showQAPop() {
    auto popup = TalkQAPop::create();
    popup->init(talk_);
    askWith(*this, popup, kQuestion, [this](int answer) { callbackQAPop(answer); });
}

void TalkController::callbackQAPop(int answer) {
    // The answer's number plus one is the type's value, so answer 2 becomes 3. The enum's values
    // and the answers' numbers have to be changed together.
    const auto branch = static_cast<TALK_TYPE>(answer + 1);
    const Vec2 point{canvasCentre().x, kReactionY};
    if (branch == TALK_TYPE::AfterAnswer1) ParticleController::talkLike(backLayer(), point);
    if (branch == TALK_TYPE::AfterAnswer3) ParticleController::talkHate(backLayer(), point);
    // Stopped while its id is still known, since the branch's first line puts a new one in its
    // place.
    stopVoice();
    getTalkInfo(branch);
    turnTo(0);
}

// --- After a branch

void TalkController::btnCloseTapped() {
    const Checkpoints checkpoint("TalkController::btnCloseTapped");
    checkpoint(100);
    stopVoice();
    checkpoint(200);
    if (!videoOffered_) clearVoiceChache();
    checkpoint(300);
    checkTalkEnd();
    checkpoint(400);
}

void TalkController::checkTalkEnd() {
    kEndOfBranch(100);
    if (videoOffered_) {
        kEndOfBranch("[閉じる]");
        return endTalkEvent();
    }
    kEndOfBranch(200);
    // The arrows and the close button go at once, because the steps below take up to 1.5 seconds
    // and a second tap on close would start them again.
    hideArrows();
    kEndOfBranch(300);
    textBox().setMenuVisibleClose(false);
    kEndOfBranch(400);
    startHeartRiseEffect();
    kEndOfBranch(500);
    // Decided at the close and carried by value, so a change in the count during the next second
    // does not alter it.
    const Sequel sequel = gdm().getTalkEvent() > 0 ? Sequel::Curtain : Sequel::End;
    kEndOfBranch(600);
    runAfter(kSequelAt, [this, sequel] { follow(sequel); });
}

void TalkController::startHeartRiseEffect() {
    liftEmotionGauge(true);
    // The three changes stand in the order of the answers: first, second, third. The second answer
    // sends up a single heart of the liking kind, whatever its change is.
    const auto [pleased, unmoved, hurt] = answers_.emotionChanges;
    int change = unmoved;
    if (type_ == TALK_TYPE::AfterAnswer1) {
        change = pleased;
        riseHeartHigh(true);
    } else if (type_ == TALK_TYPE::AfterAnswer3) {
        change = hurt;
        riseHeartHigh(false);
    } else {
        riseHeartLow(true);
    }
    runAfter(kHeartsArriveAt, [change] { post(CUSTOM_EVENT_EMO_COUNTER_UPDOWN, change); });
    // Serves a talk that goes on to the curtain. One that ends has had its gauge lowered by
    // `endTalkEvent` at 1.0 seconds.
    runAfter(kGaugeDropsAt, [] { liftEmotionGauge(false); });
}

void TalkController::riseHeartHigh(bool like) {
    hearts_.riseHigh(like);
}

void TalkController::riseHeartLow(bool like) {
    hearts_.riseLow(like);
}

void TalkController::follow(Sequel sequel) {
    switch (sequel) {
        case Sequel::Curtain:
            kEndOfBranch("[御簾閉じ]");
            // The text box is cleared away first, and the talk then rests until the curtain's menu
            // calls `callbackFrontMenu`.
            setStoryFrameVisible(false);
            return curtain_.startClose();
        case Sequel::VideoOffer:
            kEndOfBranch("[動画表示]");
            videoOffered_ = true;
            setStoryTextMovie();
            return textBox().setMenuVisibleClose(true);
        case Sequel::End:
            kEndOfBranch("[endTalkEvent]");
            return endTalkEvent();
    }
}

void TalkController::callbackFrontMenu(TalkFront::Choice choice) {
    if (choice == TalkFront::Choice::Cancel) return endTalkEvent();
    // A choice other than Cancel begins another talk. Its figure and lines are put in place before
    // the curtain opens on them.
    setParam();
    updateDBRemainCount();
    startShow(/*first=*/false);
}

void TalkController::endTalkEvent() {
    const Checkpoints checkpoint("TalkController::endTalkEvent");
    checkpoint(100);
    // Lowered here too, since the event can end before the timed drop, and lowering it twice does
    // not depend on how it ended.
    liftEmotionGauge(false);
    checkpoint(200);
    if (closeListener_) closeListener_(0, 0);
    checkpoint(300);
    // Comes after the listener, which is a member of this layer. The last checkpoint uses a local
    // object.
    removeFromParent();
    checkpoint(400);
}

// --- The video offer

void TalkController::setStoryTextMovie() {
    setStoryTextMenuMovie(true);
    textBox().setUnderBarVisibele(false);
    // The box still holds the last speaker's name, which would otherwise stand over words that
    // nobody speaks.
    textBox().setTitle("");
    textBox().setStory(text(KEY_TEXT::TalkOffer));
}

void TalkController::btnMovieTapped() {
    stopVoice();
    checkShowMovie();
}

void TalkController::movieComplete(bool watched) {
    if (!watched) return endTalkEvent();
    showGetPopup();
    playMusic();
    post(CUSTOM_EVENT_TALK_MENU_RECOVER);
    curtain_.startClose();
    // The count is read when the delay is over, not when the recovery is announced, so the badge
    // shows what it is by then.
    runAfter(kBadgeDelay, [this] { updateStoryTextRemain(); });
}

void TalkController::showGetPopup() {
    openPopup(*this, GetPop::create(GetPop::ItemType::Talks, GetPop::SceneType::AfterVideo), kReward);
}

}  // namespace game
