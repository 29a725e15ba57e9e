/*
 * Keeps a cached emotion value, the save store and the drawn gauge in step. Changes arrive as
 * events or through up() and down(), and both go through move(), which clamps, stores and saves,
 * then has updateCount() read the value back and redraw the fill and the decoration. The drink
 * icon stands apart from this path: it is made when first shown, then kept and only hidden.
 */
#include "game/main/gauges/EmoCounter.h"

#include "game/data/Progress.h"
#include "game/main/gauges/GaugeRules.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kFrame{.z = 10, .tag = 0};
constexpr Slot kFill{.z = 1, .tag = 1};
constexpr Slot kDecoration{.z = 30, .tag = 2};
constexpr Slot kDrinkIcon{.z = 40, .tag = 3};

// Global z orders.
constexpr int kLiftedFrame = 10;
constexpr int kLiftedFill = 11;
constexpr int kLiftedDecoration = 12;
constexpr int kLiftedEffect = 13;

constexpr float kInnerHeight = EMO_GAUGE_H_MAX - EMO_GAUGE_H_FOOTER - EMO_GAUGE_H_UPPER;
constexpr std::string_view kDecorationPicture = "main_ui_gage_emo_deco.png";
constexpr std::string_view kFullDecorationPicture = "main_ui_gage_emo_deco_2.png";

}  // namespace

// frame_ has to be built first, since the fill becomes its child and the decoration is placed from
// its position; the order of the members' declarations ensures it.
EmoCounter::EmoCounter()
    : frame_(initFlame()),
      fill_(frame_.add(QBUI::createSprite("main_ui_gage_emo_2.png", {}, anchor::kBottomLeft), kFill)),
      decoration_(initDecoIcon()) {
    listen(CUSTOM_EVENT_EMO_COUNTER_UPDOWN, [this](const Value& change) { upDownEvent(change.asInt()); });
    listen(CUSTOM_EVENT_EMO_COUNTER_SETZOD, [this](const Value& lifted) { updateGzod(lifted.asBool()); });
    listen(CUSTOM_EVENT_EMO_COUNTER_SHOW_ATT, [this] { showDrinkAttention(); });
    updateCount();
    if (currentStage() > STAGE_NORMAL) showDrinkAttention();
}

Sprite& EmoCounter::initFlame() {
    return add(QBUI::createSprite("main_ui_gage_emo.png", fromCentre(-287, 562)), kFrame);
}

Sprite& EmoCounter::initDecoIcon() {
    return add(QBUI::createSprite(kDecorationPicture, frame_.position() + Vec2{53, -16}), kDecoration);
}

void EmoCounter::updateCount() {
    emotion_ = currentEmotion();
    setGauge();
    checkShowDeco();
}

void EmoCounter::upDownEvent(int change) {
    if (change < 0) {
        // Clamping before the negation keeps the most negative int from overflowing. A change of
        // -5 becomes down(5).
        down(-std::max(change, -MAX_EMOTION));
    } else {
        up(change);
    }
}

void EmoCounter::up(int amount) {
    move(amount);
    showEffect();
    gam().seEmoLike();
}

void EmoCounter::down(int amount) {
    move(-amount);
    gam().seEmoHate();
}

void EmoCounter::move(int change) {
    gdm().setEmotion(std::clamp(saturatingAdd(emotion_, change), 0, MAX_EMOTION));
    gdm().saveSubData();
    updateCount();
}

void EmoCounter::reset() {
    gdm().setEmotion(0);
    updateCount();
}

void EmoCounter::setGauge() {
    const float height = kInnerHeight * (static_cast<float>(emotion_) / MAX_EMOTION) + EMO_GAUGE_H_FOOTER;
    // The crop's y runs from the picture's top, so the gauge fills upwards: at 0 only the footer
    // strip shows, at MAX_EMOTION everything but the upper strip.
    fill_.setCrop({0, EMO_GAUGE_H_MAX - height, fill_.size().width, height});
}

void EmoCounter::showEffect() {
    ParticleController::emoCount(*this, fromCentre(-287, 489)).setGlobalZ(kLiftedEffect);
}

void EmoCounter::checkShowDeco() {
    // The picture changes at kFullEmotion, the same threshold that endingFor() uses for the good
    // ending.
    replaceShowDeco(isEmotionFull(emotion_));
}

void EmoCounter::replaceShowDeco(bool full) {
    QBUtil::replaceSprite(decoration_, full ? kFullDecorationPicture : kDecorationPicture);
}

void EmoCounter::updateGzod(bool lifted) {
    frame_.setGlobalZ(lifted ? kLiftedFrame : 0);
    fill_.setGlobalZ(lifted ? kLiftedFill : 0);
    decoration_.setGlobalZ(lifted ? kLiftedDecoration : 0);
}

void EmoCounter::showDrinkAttention() {
    const Vec2 place = frame_.position() + Vec2{128, -22};
    if (!drinkIcon_) {
        drinkIcon_ = &add(QBUI::createButtonEmoAtt(place), kDrinkIcon);
        onTap(*drinkIcon_, {.guard = &drinkIconGuard_}, [this] { drinkAttentionTapped(); });
    }
    // A repeated call may find the icon in mid-hop, so the old hopping is stopped and the place
    // set anew before it starts again.
    drinkIcon_->stopActions();
    drinkIcon_->setPosition(place);
    drinkIcon_->setVisible(true);
    startHopping(*drinkIcon_);
}

void EmoCounter::hideDrinkAttention() {
    if (!drinkIcon_) return;
    drinkIcon_->stopActions();
    drinkIcon_->setVisible(false);
}

void EmoCounter::drinkAttentionTapped() {
    // Nothing here sets this flag, so taps keep opening the explanation until it is set elsewhere.
    const bool explained = gdm().isShowAttention(GameDM::ATT_TYPE::EmotionItemPopup);
    post(explained ? CUSTOM_EVENT_POP_ITEM_OPEN : CUSTOM_EVENT_POP_EMOATT_OPEN);
}

}  // namespace game
