/*
 * Runs one round of bonus time as a chain of callbacks in which each step starts the next: the
 * veil fades in, the ready digits play, the listener hears true, and a one-second timer counts
 * down until the listener hears false and the layer removes itself. One panel carries both counts,
 * is hidden between them and is moved for the second. Both phases use count_ in turn, so they must
 * not overlap. The listener has to be set before the count starts, or its owner misses the change
 * of phase.
 */
#include "game/main/bonus/BonusLayer.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kVeil{.z = 1, .tag = 0};
constexpr Slot kPanel{.z = 10, .tag = 1};
constexpr Slot kReadyDigit{.z = 4, .tag = 2};
constexpr Slot kTensDigit{.z = 4, .tag = 3};
constexpr Slot kUnitsDigit{.z = 4, .tag = 4};
constexpr Slot kFirstLine{.z = 2, .tag = 5};
constexpr Slot kSecondLine{.z = 2, .tag = 6};

constexpr int kVeilOpacity = 127;
constexpr float kVeilFadeSeconds = 0.4f;
constexpr int kReadyCount = 3;
constexpr float kDigitY = 188;
constexpr float kDigitOffset = 25;  // Of the tens and the units, from the panel's middle.
constexpr float kCountdownPanelY = 1208;
constexpr std::string_view kCountdownTimer = "countdown";

std::string digitPicture(int digit) {
    return formatted("bonus_count_%d.png", digit);
}

}  // namespace

// The digits are added to panel_, so panel_ has to be declared, and thus initialised, before them.
BonusLayer::BonusLayer()
    : veil_(initBackLayer()),
      panel_(initFlame()),
      readyDigit_(initCounter(kReadyCount, 0, kReadyDigit)),
      tensDigit_(initCounter(0, -kDigitOffset, kTensDigit)),
      unitsDigit_(initCounter(0, kDigitOffset, kUnitsDigit)) {
    initText();
    setBackOpacity(0);
    setFlameVisible(false);
    setCountSVisible(false);
    setCountEVisible(false);
}

ColourLayer& BonusLayer::initBackLayer() {
    return setBackLayerColor(kWhite.withAlpha(kVeilOpacity), kVeil);
}

Sprite& BonusLayer::initFlame() {
    return add(QBUI::createSprite("bonustime.png", canvasCentre()), kPanel);
}

Sprite& BonusLayer::initCounter(int digit, float offset, Slot slot) {
    return panel_.add(QBUI::createSprite(digitPicture(digit), {panel_.size().width / 2 + offset, kDigitY}),
                      slot);
}

void BonusLayer::initText() {
    const auto addLine = [this](KEY_TEXT key, float y, Slot slot) {
        panel_.add(
            QBUI::createLabelKV(text(key), {panel_.size().width / 2, y}, {.size = 24, .colour = kBlack}),
            slot);
    };
    addLine(KEY_TEXT::BonusTimeShake, 115, kFirstLine);
    addLine(KEY_TEXT::BonusTimeShakeNote, 65, kSecondLine);
}

void BonusLayer::startCountDown(bool ready, int stage) {
    // Without the ready count there is no music, no veil, and no call of the listener with true.
    if (!ready) return startShakingTime();
    count_ = kReadyCount;
    startBGM(stage);
    fadeInBackLayer();
}

void BonusLayer::startBGM(int stage) {
    playStageMusic(KEY_STAGE_PARAM::BonusTimeMusic, stage);
}

void BonusLayer::fadeInBackLayer() {
    veil_.run(sequence(fadeTo(kVeilFadeSeconds, kVeilOpacity), call([this] {
                           setFlameVisible(true);
                           countDownAction();
                       })));
}

void BonusLayer::countDownAction() {
    // The same sprite serves each digit, and the last run left it enlarged, faint and vanished, so
    // all of that is reset here. A digit takes 0.2 + 0.8 = 1 second.
    replaceCountS(count_);
    readyDigit_.setOpacity(kOpaque);
    readyDigit_.setScale(1);
    setCountSVisible(true);
    readyDigit_.run(sequence(delay(0.2f), together(scaleTo(0.8f, 2.0f), fadeTo(0.8f, 120)), vanish(),
                             call([this] { endReadyDigit(); })));
}

void BonusLayer::endReadyDigit() {
    // From 3 the digits shown are 3, 2 and 1; reaching zero goes straight on to the shaking.
    if (--count_ > 0) return countDownAction();
    setBackOpacity(0);
    setFlameVisible(false);
    // The listener must not remove the layer here, since the next line still uses it.
    if (listener_) listener_(true);
    startShakingTime();
}

void BonusLayer::startShakingTime() {
    startEffect();
    count_ = static_cast<int>(SEC_BONUS_TIME);
    replaceCountE(count_);
    setFlameH(kCountdownPanelY);
    setFlameVisible(true);
    setCountEVisible(true);
    scheduleEvery(kCountdownTimer, 1.0f, [this] { tick(); });
}

// Zero has its second on the panel too.
void BonusLayer::tick() {
    // A start of 10 shows 10 down to 0 and ends on the eleventh tick.
    if (--count_ >= 0) return replaceCountE(count_);
    endEffect();
    cancelSchedule(kCountdownTimer);
    setFlameVisible(false);
    if (listener_) listener_(false);
    // Stays last, because the layer may be destroyed by it.
    removeFromParent();
}

void BonusLayer::startEffect() {
    ParticleController::bonus(*this, {canvasCentre().x, 350});
}

void BonusLayer::endEffect() {
    ParticleController::endBonus(*this);
}

void BonusLayer::setCountEVisible(bool visible) {
    tensDigit_.setVisible(visible);
    unitsDigit_.setVisible(visible);
}

void BonusLayer::replaceCountS(int number) {
    QBUtil::replaceSprite(readyDigit_, digitPicture(number));
}

// Splits the number over two sprites, so 7 shows as 0 and 7. It must lie between 0 and 99, since
// 100 would ask for a picture of the digit 10.
void BonusLayer::replaceCountE(int number) {
    QBUtil::replaceSprite(tensDigit_, digitPicture(number / 10));
    QBUtil::replaceSprite(unitsDigit_, digitPicture(number % 10));
}

}  // namespace game
