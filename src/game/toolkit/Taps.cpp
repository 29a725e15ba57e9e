/*
 * Turns a button's touch phases into its answer, asking a guard only at Ended, before both sound
 * and deed.
 */
#include "game/toolkit/Taps.h"

#include "game/data/Services.h"
#include "game/toolkit/AudioEnginePX.h"
#include "game/toolkit/ParticleController.h"

namespace game {

bool TapGuard::admit() {
    // Reads and closes in one step, so a second tap finds it shut.
    if (!std::exchange(open_, false)) return false;
    // The action keeps this guard's address, so the guard must still exist when the owner runs it.
    if (owner_) owner_->runAfter(seconds_, [this] { reopen(); });
    return true;
}

Button& onTap(Button& button, TapManner manner, std::function<void()> deed) {
    button.setTouchListener([&button, manner, deed = std::move(deed)](TouchPhase phase) {
        if (phase == TouchPhase::Began && manner.sparkle && button.parent()) {
            ParticleController::tapIcon(*button.parent(), manner.sparkleAt.value_or(button.position()));
        } else if (phase == TouchPhase::Ended && (!manner.guard || manner.guard->admit())) {
            if (manner.sound) gam().seButton();
            deed();
        }
    });
    return button;
}

Button& onTap(Button& button, std::function<void()> deed) {
    return onTap(button, {}, std::move(deed));
}

}  // namespace game
