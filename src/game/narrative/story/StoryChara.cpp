/*
 * Shows one portrait on its side of the screen and tints it by whether it speaks; with no body to
 * show, it hides the figure and leaves the pictures alone.
 */
#include "game/narrative/story/StoryChara.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr std::string_view kNobody = "0";
constexpr Vec2 kRightOfCentre{219, -273};
constexpr Colour kListening{100, 100, 100};

}  // namespace

void StoryChara::setChara(const std::string& body, const std::string& face, bool lit) {
    const bool present = !body.empty() && body != kNobody;
    setCharaVisible(present);
    if (!present) return;
    // The sides mirror each other about the centre: x is -219 on the left and 219 on the right.
    dress(body, face, fromCentre(left_ ? -kRightOfCentre.x : kRightOfCentre.x, kRightOfCentre.y));
    setFigureTint(lit ? kWhite : kListening);
}

}  // namespace game
