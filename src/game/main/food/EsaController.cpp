#include "game/main/food/EsaController.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kItem{.z = 10};
constexpr std::string_view kFallTimer = "esaTime";

}  // namespace

EsaController::EsaController() {
    listen(CUSTOM_EVENT_ESA_CHECK_RESHOW, [this] { checkReshowEsa(); });
    listen(CUSTOM_EVENT_ESA_COUNTED, [this] { countIn(); });
}

void EsaController::init(int stage) {
    stage_ = stage;
    initEsa();
    setCount(std::clamp(gdm().getFoodNormal(), 0, INIT_FOOD_NORMAL_INSTANS));
    logLine("初期エサ個数[%d]", count_);
    checkReshowEsa();
}

void EsaController::initEsa() {
    for (int i = 0; i < INIT_FOOD_NORMAL_INSTANS; ++i) createEsa();
}

Esa& EsaController::createEsa() {
    Esa& item = add(Esa::create(), kItem);
    item.init(stage_);
    pool_.push_back(&item);
    return item;
}

void EsaController::startFallTimer() {
    scheduleEvery(kFallTimer, SEC_ESA_FALL_TIME, [this] { esaTime(); });
}

void EsaController::stopFallTimer() {
    cancelSchedule(kFallTimer);
}

void EsaController::esaTime() {
    if (count_ >= MAX_FOOD_NORMAL_FALL) return spendTimeWhileFull();
    fall(false);
    saveDB();
}

void EsaController::fall(bool bonus) {
    const auto idle = std::ranges::find(pool_, Esa::Status::Idle, &Esa::getStatus);
    const bool reused = idle != pool_.end();
    if (!reused && count_ >= INIT_FOOD_NORMAL_INSTANS) {
        return logLine("エサが表示上限に達している為、生成不可[%d]", count_);
    }
    (reused ? **idle : createEsa()).startFall(stage_, bonus);
    setCount(count_ + 1);
    logLine(reused ? "既存エサ落下[%d]" : "新規エサ落下[%d]", count_);
}

bool EsaController::checkTapAndRise(Vec2 point) {
    const auto touched = std::ranges::find_if(pool_, [point](const Esa* item) {
        return item->getStatus() == Esa::Status::Lying && item->isTap(point, 0);
    });
    if (touched == pool_.end()) return false;
    // The floor is full no longer: the time until now was spent, and the next fall is counted from here.
    if (count_ >= MAX_FOOD_NORMAL_FALL) spendTimeWhileFull();
    ++uncounted_;
    (*touched)->startRise();
    // A catch-up during a fall leaves one item more on the floor than is counted.
    setCount(std::max(count_ - 1, 0));
    return true;
}

// The save store always holds what lies on the floor and what is on its way to the gauge, so that whichever
// save writes the sub file next, a kill neither gives back what was eaten nor loses what was lying.
void EsaController::setCount(int count) {
    count_ = count;
    gdm().setFoodNormal(saturatingAdd(count_, uncounted_));
}

void EsaController::countIn() {
    uncounted_ = std::max(uncounted_ - 1, 0);
    setCount(count_);
}

// Nothing falls onto a full floor, so its time brings nothing later either. Saved with the next write.
void EsaController::spendTimeWhileFull() {
    gdm().setFoodNormalTimer(QBUtil::getNowTimeMicroSec());
}

void EsaController::saveDB() {
    setCount(count_);
    gdm().setFoodNormalTimer(QBUtil::getNowTimeMicroSec());
    gdm().saveSubData();
}

void EsaController::checkReshowEsa() {
    checkTimerShowEsa();
    setReshowEsa();
}

// Counts in what would have fallen since the last fall that the count holds. The time of those falls is
// spent, and what is left of the next one is kept: each second away brings its food once, however often the
// player comes back while play is stopped. A full floor takes no more, as in play.
void EsaController::checkTimerShowEsa() {
    if (count_ >= MAX_FOOD_NORMAL_FALL) return spendTimeWhileFull();
    const double stamp = gdm().getFoodNormalTimer();
    const double now = QBUtil::getNowTimeMicroSec();
    if (stamp == keys::kFoodNormalTimer.fallback) return;  // Nothing has fallen yet.
    // A last fall later than now, after the clock was set back while away, counts as now, as a timer's start
    // does: stored so, the next time away counts from here.
    if (stamp > now) {
        gdm().setFoodNormalTimer(now);
        gdm().saveSubData();
        return;
    }
    const double elapsed = now - stamp;
    if (!(elapsed > 0)) return;
    const int missed = saturatedInt(elapsed / SEC_ESA_FALL_TIME);
    logLine("時間によって板付きする追加個数[%d]", missed);
    setCount(std::min(saturatingAdd(count_, missed), MAX_FOOD_NORMAL_FALL));
    gdm().setFoodNormalTimer(stamp + missed * double(SEC_ESA_FALL_TIME));
}

// Lays items on the floor until as many lie there as are counted.
void EsaController::setReshowEsa() {
    logLine("エサ表示再現 個数[%d]", count_);
    // Those that lie already are counted first, wherever they stand in the pool, or the floor would overfill.
    int placed = static_cast<int>(std::ranges::count(pool_, Esa::Status::Lying, &Esa::getStatus));
    for (Esa* item : pool_) {
        if (placed >= count_) break;
        if (item->getStatus() != Esa::Status::Idle) continue;
        item->randomPut();
        ++placed;
    }
    logLine("エサ表示再現 既存エサから再現[%d]個", placed);

    const int missing = std::max(count_ - placed, 0);
    for (int i = 0; i < missing; ++i) createEsa().randomPut();
    logLine("エサ表示再現 新規作成して再現[%d]個", missing);
}

}  // namespace game
