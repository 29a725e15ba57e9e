/*
 * Adds the story lock and the spending of talks to the common stock button. A tap posts either the
 * request for a talk or, with none left, the event that opens the refill offer; the count falls
 * when the use event arrives. The unlock event first drops the lock pieces, and afterwards
 * unlockUpdate reads the save and frees the button.
 */
#include "game/main/stocks/TalkButton.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kButtonZ = 10;
constexpr int kLockZ = 10;
// The pieces take tags 5 to 9, clear of the button's 1 and the balloon's 0 on this same layer.
constexpr int kFirstLockTag = 5;
constexpr int kLockPieces = 5;

constexpr float kFirstDropDelay = 0.3f;
constexpr float kDropGap = 0.1f;
constexpr float kDropSeconds = 0.3f;
constexpr Vec2 kDrop{0, -120};

}  // namespace

TalkButton::TalkButton()
    : StockButton(kTalkStock,
                  QBUI::createButtonMainMenuTalk(fromCentre(-0.5f * W_GAP_MAIN_MENU, H_MAIN_MENU)),
                  kButtonZ) {
    listen(CUSTOM_EVENT_TALK_MENU_USE_TALK, [this] { useTalkEvent(); });
    listen(CUSTOM_EVENT_TALK_MENU_UNLOCK_UPDATE, [this] { startUnlockEvent(); });
    onTap(button(), {.guard = &tapGuard()},
          [] { post(kTalkStock.isEmpty() ? kTalkStock.events.foundEmpty : CUSTOM_EVENT_MENU_MAIN_TALK); });
    unlockUpdate();
    if (!unlocked_) setLockImage();
}

void TalkButton::setMenuEnabled(bool on) {
    // Remembered even while locked, so that unlockUpdate can later apply what the bar last asked
    // for.
    menuEnabled_ = on;
    StockButton::setMenuEnabled(on && unlocked_);
}

void TalkButton::setLockImage() {
    for (int i = 0; i < kLockPieces; ++i) {
        add(QBUI::createSprite(formatted("mai_ui_lock_%02d.png", i + 1), button().position()), kLockZ,
            kFirstLockTag + i);
    }
}

void TalkButton::startUnlockAnime() {
    const auto dropDelay = [](int piece) { return kFirstDropDelay + kDropGap * float(piece); };
    for (int i = 0; i < kLockPieces; ++i) {
        // There are no pieces if talks were already unlocked when the button was built.
        if (Node* piece = child(kFirstLockTag + i))
            piece->run(
                sequence(delay(dropDelay(i)), moveTo(kDropSeconds, button().position() + kDrop), vanish()));
    }
    // The last piece starts at 0.3 + 4 * 0.1 = 0.7 seconds and falls for 0.3, so the button opens
    // after 1 second, once all have landed.
    runAfter(dropDelay(kLockPieces - 1) + kDropSeconds, [this] { unlockUpdate(); });
}

void TalkButton::unlockUpdate() {
    unlocked_ = gdm().isUnlockTalk();
    badge().setVisible(unlocked_);
    // Play may have stopped while the pieces fell; the button then waits with the rest of the bar.
    setMenuEnabled(menuEnabled_);
}

}  // namespace game
