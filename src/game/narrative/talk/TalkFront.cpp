/*
 * Runs the curtain between talks, whose picture carries both buttons, so they travel with it.
 * startClose brings it to the centre and only then shows the buttons; a tap hides them and passes
 * the choice to the listener. startOpen merely lifts the curtain and leaves the buttons as they
 * are.
 */
#include "game/narrative/talk/TalkFront.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kCurtain{.z = 10, .tag = 0};
constexpr Slot kContinue{.z = 1, .tag = 1};
constexpr Slot kCancel{.z = 1, .tag = 2};

constexpr float kMoveSeconds = 0.5f;
constexpr float kRaisedBeyondTop = 100;

}  // namespace

// The buttons are placed by the curtain's size and added to it, so curtain_ must stay declared
// before them in the class.
TalkFront::TalkFront()
    : curtain_(add(QBUI::createSprite("bg_talk_front.png", canvasCentre()), kCurtain)),
      continue_(addButton(Choice::Continue, text(KEY_TEXT::TalkAgain), 1000, kContinue)),
      cancel_(addButton(Choice::Cancel, text(KEY_TEXT::TalkEnd), 750, kCancel)) {
    setMenuVisible(false);
}

Button& TalkFront::addButton(Choice choice, std::string title, float y, Slot slot) {
    auto button = QBUI::createButtonStoryLarge({curtain_.size().width / 2, y}, std::move(title));
    return onTap(curtain_.add(std::move(button), slot), [this, choice] {
        setMenuVisible(false);
        if (listener_) listener_(choice);
    });
}

void TalkFront::startOpen() {
    curtain_.run(moveTo(kMoveSeconds, fromCentre(0, canvasSize().height + kRaisedBeyondTop)));
}

void TalkFront::startClose() {
    curtain_.run(sequence(moveTo(kMoveSeconds, canvasCentre()), call([this] { setMenuVisible(true); })));
}

void TalkFront::setMenuVisible(bool visible) {
    setMenuContinueVisible(visible);
    setMenuCancelVisible(visible);
}

}  // namespace game
