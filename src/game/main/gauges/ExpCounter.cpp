#include "game/main/gauges/ExpCounter.h"

#include "game/data/Progress.h"
#include "game/main/DataBookUnlocks.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kFrame{.z = 10, .tag = 0};
constexpr Slot kFill{.z = 10, .tag = 1};
constexpr Slot kMark{.z = 20, .tag = 2};

constexpr float kInnerWidth = EX_GAUGE_W_MAX - EX_GAUGE_W_LEFT - EX_GAUGE_W_RIGHT;
constexpr float kRefusalSeconds = 0.5f;
constexpr float kFoodSeconds = 0.3f;
constexpr float kSpecialFoodSeconds = 2.0f;

float xOfShare(float share) {
    return EX_GAUGE_W_LEFT + share * kInnerWidth;
}

bool hasSeenAnEnding() {
    constexpr int kBranchEndings = ENDING_BAD_ENABLED ? 2 * MAX_ENDING : MAX_ENDING;
    for (int index = 0; index < kBranchEndings; ++index) {
        if (gdm().isCharaComplete(index)) return true;
    }
    return false;
}

}  // namespace

ExpCounter::ExpCounter()
    : frame_(initGauge()),
      fill_(frame_.add(QBUI::createSprite("main_ui_gage_EXP2.png", {}, anchor::kBottomLeft), kFill)) {
    listen(CUSTOM_EVENT_EXP_COUNTER_ADD, [this] { addExp(); });
    listen(CUSTOM_EVENT_EXP_COUNTER_ADD_SP, [this] { addExpSp(); });
    initMemori();
    getDBInfo();
    setSE();
    updateCount();
}

Sprite& ExpCounter::initGauge() {
    return add(QBUI::createSprite("main_ui_gage_EXP.png", fromCentre(32, 610)), kFrame);
}

void ExpCounter::initMemori() {
    for (const float share : EX_STORY_MEMORI_PER) {
        frame_.add(QBUI::createSprite("main_ui_gage_EXP3.png", {xOfShare(share), 33}), kMark);
    }
}

void ExpCounter::getDBInfo() {
    stage_ = currentStage();
    const auto number = [this](KEY_STAGE_PARAM key) {
        return std::max(QBUtil::stoi(ParamLoader::getStageParam(key, stage_)), 0);
    };
    maximum_ = MAX_EXP_LIMITED ? MAX_EXP_LIMITED_COUNT : number(KEY_STAGE_PARAM::MaxExperience);
    perFood_ = gdm().isDebugExExtra() ? MAX_EXP_DEBUG_UNIT : number(KEY_STAGE_PARAM::FoodExperience);
    perSpecialFood_ = number(KEY_STAGE_PARAM::SpecialFoodExperience);
    // Later play-throughs go twice as fast.
    if (hasSeenAnEnding()) {
        perFood_ = saturatingAdd(perFood_, perFood_);
        perSpecialFood_ = saturatingAdd(perSpecialFood_, perSpecialFood_);
    }
}

void ExpCounter::setSE() {
    eatSound_ = ParamLoader::getStageParam(KEY_STAGE_PARAM::GaugeSound, stage_) + ".mp3";
}

void ExpCounter::updateCount() {
    experience_ = std::clamp(gdm().getExp(), 0, maximum_);
    stored_ = experience_;
    setGauge(experience_);
}

void ExpCounter::reset() {
    gdm().setExp(0);
    gdm().saveSubData();
    getDBInfo();
    updateCount();
    setSE();
}

void ExpCounter::setGauge(int experience) {
    const float share = maximum_ > 0 ? static_cast<float>(experience) / static_cast<float>(maximum_) : 0;
    fill_.setCrop({0, 0, xOfShare(share), fill_.size().height});
}

void ExpCounter::showEffect() {
    ParticleController::expCount(*this, frame_.position() - Vec2{222, 0});
}

void ExpCounter::addExp() {
    if (!accepting_) {
        logLine("[BugCheck]:[ExpCounter::addExp][NORMAL][エサの受け入れ停止中]");
        return post(CUSTOM_EVENT_ESA_COUNTED);
    }
    checkAddExpEvent(false);
}

void ExpCounter::addExpSp() {
    if (!accepting_) return logLine("[BugCheck]:[ExpCounter::addExp][EXPL][エサの受け入れ停止中]");
    checkAddExpEvent(true);
}

void ExpCounter::checkAddExpEvent(bool special) {
    const int perFood = gdm().isDebugExExtra() ? MAX_EXP_DEBUG_UNIT : perFood_;
    const int amount = special ? perSpecialFood_ : perFood;
    const Meal meal = feed(experience_, amount, maximum_, special);
    logLine("[BugCheck]:[ExpCounter::checkAddExpEvent][%d] before=[%d] after=[%d]", meal.result, experience_,
            meal.experience);
    experience_ = meal.experience;
    // A special food has left its stock, in the save too, so its experience is saved with it now, not at the
    // count-up: a kill in between would lose both.
    if (special) {
        storeMeal(amount);
        gdm().saveSubData();
    }

    if (meal.result == GaugeMark::Full) unlockNextStageStory();
    if (meal.result >= GaugeMark::FirstMark) {
        logLine("[BugCheck]:[ExpCounter::checkAddExpEvent][%d][エサの受け入れ制限発動]", meal.result);
        refuseFoodBriefly();
        // A special food has stopped play already.
        if (!special) post(CUSTOM_EVENT_GAME_STOP);
    }
    runAfter(special ? kSpecialFoodSeconds : kFoodSeconds, [this, meal, special, amount, stage = stage_] {
        // Food that was on its way when the character evolved belongs to the stage that is over.
        if (stage == currentStage()) {
            if (!special) storeMeal(amount);
            countUp(meal, special);
        } else if (!special) {
            post(CUSTOM_EVENT_ESA_COUNTED);
        }
    });
}

// Done this early so that the data book has the event even if the player quits during the evolution. The data
// book holds only what has been seen and what will play next, so the fork's answer does this for its branch.
void ExpCounter::unlockNextStageStory() {
    if (afterFullGauge(stage_) == AfterFullGauge::Evolution) unlockStoryInDataBook(stage_ + 1, 0);
    gdm().setUnlockStoryNowStage(0, true);
    gdm().saveMainData();
    gdm().saveSubData();
}

void ExpCounter::refuseFoodBriefly() {
    accepting_ = false;
    runAfter(kRefusalSeconds, [this] { accepting_ = true; });
}

// The save holds the experience of the meals whose food has left it: a normal food at its count-up, when the
// floor's count lets it go, and a special food at once. So a save at any moment holds each food or its
// experience, and a count-up does not write back an older total over a special food eaten since.
void ExpCounter::storeMeal(int amount) {
    stored_ = feed(stored_, amount, maximum_, false).experience;
    gdm().setExp(stored_);
}

void ExpCounter::countUp(Meal meal, bool special) {
    if (!special) gam().seEsa(eatSound_);
    // The food leaves the save store as its experience enters it. It is saved with the next fall.
    if (!special) post(CUSTOM_EVENT_ESA_COUNTED);
    showEffect();
    setGauge(meal.experience);
    post(CUSTOM_EVENT_EXP_COUNTER_UP_END, static_cast<int>(meal.result));
}

}  // namespace game
