/*
 * Turns one held touch into a run of taps. `touchBegan` taps at once and schedules `tapButton`
 * every 0.15 seconds, so a touch held for half a second taps about four times; `forceStop` ends
 * the run. Grey marks a pressed button as well as a disabled one, but only the pressed one
 * shrinks.
 */
#include "game/toolkit/widgets/QBRenshaButton.h"

#include "game/toolkit/QBUI.h"
#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

constexpr Slot kPicture{.z = 1, .tag = 10};
constexpr std::string_view kRepeat = "tapButton";
constexpr float kRepeatSeconds = 0.15f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void QBRenshaButton::setParam(std::string_view picture, Vec2 position) {
    picture_ = &add(QBUI::createSprite(picture, position), kPicture);
    enabled_ = true;
}

void QBRenshaButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Stopping turns the picture white, so the grey of a disabled button has to be set after it.
    if (!enabled) forceStop();
    if (picture_) picture_->setTint(enabled ? kWhite : kGrey);
}

bool QBRenshaButton::isTap(Vec2 point) const {
    return picture_ && QBUtil::getRectWithSprite(*picture_).contains(point);
}

bool QBRenshaButton::touchBegan(Vec2 point) {
    if (!enabled_ || !isTap(point)) return false;
    // Before the first tap, whose listener may already want the repeating stopped.
    scheduleEvery(kRepeat, kRepeatSeconds, [this] { tapButton(); });
    tapButton();
    return true;
}

void QBRenshaButton::tapButton() {
    logLine("進化チェック-3[ボタンタップ処理]");
    replaceButtonColor(true);
    if (tapListener_) tapListener_();
}

void QBRenshaButton::touchEnd() {
    logLine("[RenshaButton::touchEnd]");
    // `setEnabled` has already stopped a disabled button; stopping it again would wash out its
    // grey.
    if (enabled_) forceStop();
}

void QBRenshaButton::forceStop() {
    replaceButtonColor(false);
    cancelSchedule(kRepeat);
}

void QBRenshaButton::replaceButtonColor(bool pressed) {
    if (!picture_) return;
    picture_->setTint(pressed ? kGrey : kWhite);
    picture_->setScale(pressed ? kPressedScale : 1.0f);
}

}  // namespace game
