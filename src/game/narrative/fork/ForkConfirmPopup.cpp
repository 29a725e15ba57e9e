/*
 * Shows the chosen answer's words again and asks for a yes or a no. Yes reports the answer given
 * to init, so the caller need not remember it, and no reports 0. A real answer therefore must not
 * be 0.
 */
#include "game/narrative/fork/ForkConfirmPopup.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kYesButton{.z = 1, .tag = 1};
constexpr Slot kNoButton{.z = 1, .tag = 2};
constexpr Slot kAnswer{.z = 10, .tag = 3};
constexpr Slot kQuestion{.z = 10, .tag = 4};

constexpr float kButtonY = 85;
constexpr float kButtonOffset = 165;

}  // namespace

void ForkConfirmPopup::init(int answer) {
    // Taken from the same texts that ForkQAPop asks with.
    picture().add(QBUI::createLabelKV(entry(ParamLoader::getForkQAText(), answer), middle(250), {.size = 35}),
                  kAnswer);
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::ForkConfirm), middle(190), {.size = 30}), kQuestion);
    addAnswerButton(QBUI::createButtonSmall(middle(kButtonY, -kButtonOffset), text(KEY_TEXT::ForkNo)),
                    kNoButton, kNo);
    addAnswerButton(QBUI::createButtonSmall(middle(kButtonY, kButtonOffset), text(KEY_TEXT::ForkYes)),
                    kYesButton, answer);
}

}  // namespace game
