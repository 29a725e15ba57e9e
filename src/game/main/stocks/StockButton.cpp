/*
 * Shows a stock's count on a badge and gives units back as time passes. Changes to the saved count
 * go through saveCount, which also redraws the badge and, at capacity, stops the timer and hides
 * the balloon. Below capacity the timer counts from a stored start. That start must move along
 * with the count: spendOne sets it when a full stock is first used, and timerEventCallback updates
 * it after a credit.
 */
#include "game/main/stocks/StockButton.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kButtonTag = 1;
constexpr Slot kBadge{.z = 1, .tag = 2};
constexpr Slot kBalloon{.z = 1, .tag = 0};
constexpr Slot kCountdown{.z = 1, .tag = 4};

constexpr Vec2 kBadgeAnchor{0.72f, 0};
constexpr Vec2 kBalloonOffset{0, 72};
constexpr float kGuardSeconds = 1.0f;

std::string badgePicture(int count) {
    return formatted("main_ui_EXP_up_%d.png", count);
}

Handle<Label> createCountdown(const Node& balloon) {
    return QBUI::createLabelKV("00:00:00", balloon.size().centre() + Vec2{0, 7},
                               {.size = 20, .colour = COLOR_BUTTON_BALLOON_TEXT});
}

}  // namespace

// Members are initialised in the order the class declares them. initTime reads button_, and the
// countdown is placed in balloon_, so that order must be kept.
StockButton::StockButton(const StockRules& rules, Handle<Button> button, int buttonZ)
    : rules_(rules),
      button_(add(std::move(button), buttonZ, kButtonTag)),
      badge_(button_.add(QBUI::createSprite(badgePicture(0), {}, kBadgeAnchor), kBadge)),
      balloon_(initTime()),
      countdown_(balloon_.add(createCountdown(balloon_), kCountdown)),
      guard_(*this, kGuardSeconds) {
    listen(rules_.events.refill, [this] { allRecoverEvent(); });
    listen(Engine::kBackFromBackground, [this] { catchUp(); });
    initCounter();
    initTimer();
}

Sprite& StockButton::initTime() {
    Sprite& balloon =
        add(QBUI::createSprite("main_ui_pop.png", button_.position() + kBalloonOffset), kBalloon);
    balloon.setVisible(false);
    return balloon;
}

bool StockButton::spendOne() {
    if (rules_.isEmpty()) return false;
    // Read before the save changes the answer. With a capacity of 3, going from 3 to 2 starts a
    // new wait now, while going from 2 to 1 must not restart the wait already under way.
    const bool wasFull = rules_.isFull();
    saveCount(rules_.count() - 1);
    if (wasFull) {
        timer_.saveNowTime();
        startTimer();
    } else {
        timer_.saveBackEventTime();
    }
    return true;
}

void StockButton::allRecover() {
    saveCount(rules_.capacity);
}

void StockButton::saveCount(int count) {
    rules_.save(count);
    setCounter(count);
    if (!rules_.isFull()) return;
    stopTimer();
    hideTime();
}

void StockButton::initTimer() {
    timer_.initTimer(rules_.timerNumber);
    timer_.addTimerCountListener([this](int remaining) { timerCountCallback(remaining); });
    timer_.addTimerEventListener([this](int intervals) { timerEventCallback(intervals); });
    catchUp();
}

void StockButton::catchUp() {
    if (!rules_.isFull()) startTimer();
}

void StockButton::startTimer() {
    showTime();
    // The immediate check may credit intervals that passed while the game was away, and may thus
    // fill the stock and hide the balloon just shown.
    timer_.setTimer(rules_.secondsEach, /*checkNow=*/true);
}

void StockButton::timerEventCallback(int intervals) {
    // After a long absence the intervals can be many, so the sum saturates instead of overflowing
    // and is then capped. With a capacity of 3, a count of 1 and 5 intervals give 3.
    const int count = std::min(saturatingAdd(rules_.count(), intervals), rules_.capacity);
    // Otherwise the next launch would credit the same intervals again.
    if (count < rules_.capacity) timer_.saveBackEventTime();
    saveCount(count);
}

void StockButton::setTime(int seconds) {
    countdown_.setText(QBUtil::formatTime01(seconds));
}

void StockButton::setCounter(int count) {
    // Comes first, since startCounterAction takes the badge's current position as the landing
    // point; a badge caught in mid-hop would otherwise stay displaced.
    stopCounterAction();
    // The clamp keeps the number within the pictures from 0 to capacity.
    QBUtil::replaceSprite(badge_, badgePicture(std::clamp(count, 0, rules_.capacity)));
    if (count > 0) startCounterAction();
}

void StockButton::startCounterAction() {
    const Action hop = together(jumpTo(0.6f, badge_.position(), 10),
                                sequence(scaleTo(0.3f, {0.8f, 1.2f}), scaleTo(0.3f, 1.0f)));
    const Action squash = sequence(scaleTo(0.1f, {1.1f, 0.7f}), scaleTo(0.1f, 1.0f));
    // Hop, squash, hop take 0.6 + 0.2 + 0.6 = 1.4 seconds; played twice after the 3 second pause,
    // a round lasts 5.8 seconds.
    badge_.run(forever(sequence(delay(3.0f), repeat(sequence(hop, squash, hop), 2))));
}

void StockButton::stopCounterAction() {
    badge_.stopActions();
    badge_.setScale(1);
    badge_.setPosition(button_.size().at(kBadgeAnchor));
}

}  // namespace game
