/*
 * Shows the guide's hint above a button that closes the popup. Its wording depends on the endings
 * in the save, so the ending has to be recorded before this is built.
 */
#include "game/narrative/ending/LeadClearPopup.h"

#include "game/narrative/ending/Endings.h"
#include "game/platform/guide/GuideSpeech.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kPlayAgain{.z = 30, .tag = 3};

}  // namespace

LeadClearPopup::LeadClearPopup() : QBBasePopup("popup_m.png") {
    addGuideSpeech(picture(), text(KEY_TEXT::EndingHint));

    // The ending just seen is already counted, so the first one gives 1, not 0. Seeing that same
    // ending again still gives 1.
    const bool first = countCompleteEndings(1, kFinalEnding) == 1;
    auto playAgain = QBUI::createButtonLarge(
        middle(155), text(first ? KEY_TEXT::PlayAgainAfterFirstEnding : KEY_TEXT::PlayAgain));
    onTap(picture().add(std::move(playAgain), kPlayAgain), [this] { startClosePopup(0); });

    moreGames_ = QBUI::createButtonLarge(middle(25), text(KEY_TEXT::MoreGames));
    onTap(*moreGames_, {.sparkle = false}, [] {});
}

}  // namespace game
