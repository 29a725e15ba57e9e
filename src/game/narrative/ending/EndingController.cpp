/*
 * Runs an ending as a chain in which each step starts the next from its callback: the story
 * closes, the picture fades in, the result is recorded, and then a touch is accepted. next_ is
 * chosen while recording and decides what that touch does. A branch ending opens the hint, then
 * the reward, then the stroke count, and so returns to the main screen; the final ending joins
 * that chain at the reward. Once the branch endings are complete, the touch leads to the final
 * ending's scene instead.
 */
#include "game/narrative/ending/EndingController.h"

#include "game/narrative/ending/ClearGetPop.h"
#include "game/narrative/ending/Endings.h"
#include "game/narrative/ending/LeadClearPopup.h"
#include "game/narrative/ending/NadeNadePop.h"
#include "game/narrative/story/StoryController.h"
#include "game/shell/TransScenes.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBackground{.z = 10, .tag = 0};
constexpr Slot kPicture{.z = 20, .tag = 1};
constexpr Slot kStory{.z = 30, .tag = 2};
constexpr Slot kHint{.z = 50, .tag = 3};
constexpr Slot kReward{.z = 50, .tag = 4};
constexpr Slot kStrokes{.z = 50, .tag = 5};

constexpr float kPictureStaySeconds = 2.0f;

int withReward(int drinks, int most) {
    // saturatingAdd keeps the sum from overflowing before it is capped at `most`.
    return std::min(saturatingAdd(drinks, EMO_DRINK_NUM_CLEAR), most);
}

}  // namespace

void EndingController::init(int ending) {
    ending_ = ending;
    add(createEndingBackground(ending), kBackground);
    picture_ = &add(createEndingPicture(ending), kPicture);
}

void EndingController::showStoryEnd(int ending) {
    StoryController& story = add(StoryController::create(), kStory);
    story.init(StoryController::Type::Ending, 0, ending);
    story.addCloseEventListener([this](StoryController::Type) { callbackCloseStory(); });
    story.startShow();
}

void EndingController::fadeInImage() {
    // Runs 5 seconds after the story closes, 3 for the fade and 2 for the stay. Touches count only
    // once the result has been saved.
    const auto record = [this] {
        checkStageReset();
        touchReady_ = true;
    };
    picture_->run(sequence(fadeIn(kEndingFadeSeconds), delay(kPictureStaySeconds), call(record)));
}

void EndingController::checkStageReset() {
    // The order matters: chooseNextStep counts the completed endings, so this one has to be
    // entered first. Saving comes last so that the record and the reset are both in it.
    setDBUnlock();
    next_ = chooseNextStep();
    // When the final ending follows, the reset and the drinks are left to that ending's own scene,
    // whose next step is Reward. So the pair of scenes gives the drinks once.
    if (next_ != NextStep::FinalEnding) setDBClearReset();
    updateDB();
}

void EndingController::setDBUnlock() const {
    // An ending reached before is left as it is, so seeing it again does not mark it as new.
    if (gdm().isCharaComplete(ending_ - 1)) return;
    gdm().setCharaComplete(ending_ - 1, true);
    gdm().setDataCompleteNew(ending_ - 1, true);
}

EndingController::NextStep EndingController::chooseNextStep() const {
    if (ending_ == kFinalEnding) return NextStep::Reward;
    // This also holds for a repeat: once the branch endings are all complete, reaching one of them
    // again leads to the final ending.
    return countCompleteEndings(1, kBranchEndings) == kBranchEndings ? NextStep::FinalEnding : NextStep::Hint;
}

void EndingController::setDBClearReset() {
    gdm().setCharaStageNow(1);
    gdm().setExp(0);
    gdm().setEmotion(0);
    gdm().initUnlockStoryNowStage();
    gdm().setItemEmoLike(withReward(gdm().getItemEmoLike(), MAX_ITEM_EMO_LIKE));
    gdm().setItemEmoHate(withReward(gdm().getItemEmoHate(), MAX_ITEM_EMO_HATE));
}

void EndingController::updateDB() {
    gdm().saveDataAll();
}

bool EndingController::touchBegan(Vec2) {
    // Reads the flag and clears it in one go, so a single touch acts and later ones cannot open a
    // second popup.
    if (!std::exchange(touchReady_, false)) return false;
    switch (next_) {
        case NextStep::Hint:
            showLeadClearPop();
            break;
        case NextStep::FinalEnding:
            transRealEndingScene();
            break;
        case NextStep::Reward:
            showGetPop();
            break;
    }
    return true;
}

void EndingController::showLeadClearPop() {
    openPopup(*this, LeadClearPopup::create(), kHint, [this](int) { closeLeadClearPop(); });
}

void EndingController::showGetPop() {
    openPopup(*this, ClearGetPop::create(), kReward, [this](int) { closeGetPop(); });
}

void EndingController::showNadeNadePop() {
    openPopup(*this, NadeNadePop::create(), kStrokes, [](int) { closeNadeNadePop(); });
}

void EndingController::transMainScene() {
    gts().toMainSceneFromEnding();
}

void EndingController::transRealEndingScene() {
    gts().toEndingScene(kFinalEnding);
}

}  // namespace game
