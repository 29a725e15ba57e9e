/*
 * Asks the fork's question with two answers or three, depending on STAGE_EX. Each button gets a
 * stamp, and the save decides whether it is visible.
 */
#include "game/narrative/fork/ForkQAPop.h"

#include "game/narrative/ending/Endings.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr std::array kBranches{1, 2, 3};
constexpr int kAnswers = STAGE_EX == 2 ? 2 : 3;
constexpr Slot kStamp{.z = 1, .tag = 5};
constexpr float kStampInset = 50;

bool hasLedToAnEnding(int branch) {
    const int last = branch * kEndingsInBranch;
    // With two endings to a branch, branch 2 covers endings 3 to 4. A branch just above MAX_ENDING
    // has to be ruled out, because its range would begin at the final ending.
    return branch <= MAX_ENDING && countCompleteEndings(last - kEndingsInBranch + 1, last) > 0;
}

}  // namespace

ForkQAPop::ForkQAPop() {
    const auto buttons = ask(ParamLoader::getForkQAText(), std::span(kBranches).first(kAnswers));
    for (int row = 0; row < kAnswers; ++row) {
        const Vec2 position = buttons[row]->size().at(anchor::kRight) - Vec2{kStampInset, 0};
        Sprite& stamp = buttons[row]->add(QBUI::createSprite("story_stamp.png", position), kStamp);
        stamp.setVisible(hasLedToAnEnding(kBranches[row]));
    }
}

}  // namespace game
