/*
 * Puts the answer numbers in random order and hands them, with the talk's texts, to the popup's
 * ask().
 */
#include "game/narrative/talk/TalkQAPop.h"

#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {

void TalkQAPop::init(int talk) {
    std::array order{1, 2, 3};
    // Swapping only moves the numbers, so 1, 2 and 3 each stay in the array once.
    for (int& answer : order) std::swap(answer, order[grd().randomIntAtOnce(0, order.size() - 1)]);
    ask(ParamLoader::getTalkQAText(talk), order);
}

}  // namespace game
