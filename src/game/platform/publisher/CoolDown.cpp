/*
 * Keeps the rest of a wait in seconds and ties it to the wall clock through a stored start.
 * start() or resume() sets the rest, advance() wears it down frame by frame, and lock() shows it
 * on a button until it reaches 0.
 */
#include "game/platform/publisher/CoolDown.h"

#include "engine/storage/KeyValueStore.h"
#include "game/platform/publisher/Vynmanager.h"
#include "game/toolkit/QBUI.h"

namespace game {
namespace {

constexpr float kCountdownAboveButton = 15;

}  // namespace

void CoolDown::lock(Button& button, std::function<void()> over) const {
    if (!isRunning()) return;
    if (!over) over = [&button] { button.setEnabled(true); };
    button.setEnabled(false);

    const Vec2 above = button.size().at(anchor::kTop) + Vec2{0, kCountdownAboveButton};
    Label& label = button.add(QBUI::createLabel("", above, {.size = 30, .colour = kBlack}));
    // The callback holds `this`, so the cool-down must outlive the label.
    label.scheduleEveryFrame("countdown", [this, &label, over = std::move(over)](float) {
        if (isRunning()) return label.setText(countdownText());
        label.removeFromParent();
        over();
    });
}

// When no time at all has passed since the start, the player is told that the clock has been changed.
std::string CoolDown::countdownText() const {
    // The cast drops the fraction: 299.98 seconds left are shown as 299.
    return secondsLeft_ < length_ ? Vynmanager::formatTime(int(secondsLeft_)) : "您修改了系统时间";
}

void CoolDown::start(ClockTime now) {
    storeStart(now);
    secondsLeft_ = length_;
}

void CoolDown::resume(ClockTime start, unsigned length, ClockTime now) {
    // With a length of 300, 120 seconds gone leave 180. The cap makes 1000 seconds gone leave 0
    // rather than a negative rest.
    secondsLeft_ = double(length - std::min<long long>(now.since(start), length));
}

ClockTime CoolDown::startAsOf(std::string_view key, ClockTime now) {
    const ClockTime start = store().readTime(key);
    if (start <= now) return start;
    store().writeTime(key, ClockTime::longAgo());
    return ClockTime::longAgo();
}

void CoolDown::keepOnTheClock() const {
    store().followClockUnder(std::string(startKey_));
}

void CoolDown::storeStart(ClockTime start) {
    store().writeTime(startKey_, start);
}

void CoolDown::advance(float seconds) {
    secondsLeft_ = std::max(0.0, secondsLeft_ - seconds);
}

}  // namespace game
