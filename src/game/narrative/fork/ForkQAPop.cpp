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
    return branch <= MAX_ENDING && countCompleteEndings(last - kEndingsInBranch + 1, last) > 0;
}

}  // namespace

ForkQAPop::ForkQAPop() {
    int branch = 0;
    for (Button* button : ask(ParamLoader::getForkQAText(), std::span(kBranches).first(kAnswers))) {
        const Vec2 position = button->size().at(anchor::kRight) - Vec2{kStampInset, 0};
        button->add(QBUI::createSprite("story_stamp.png", position), kStamp)
            .setVisible(hasLedToAnEnding(++branch));
    }
}

}  // namespace game
