/*
 * Puts an empty label in the middle of the base popup's picture; show() opens the popup first and
 * fills in its text afterwards.
 */
#include "game/shell/MessagePop.h"

namespace game {
namespace {

constexpr Slot kClose{.z = 10, .tag = 0};
constexpr Slot kMessage{.z = 1, .tag = 1};

}  // namespace

MessagePop::MessagePop()
    : QBBasePopup("popup_s.png"),
      message_(picture().add(QBUI::createLabelKV("", picture().size().centre(), {.size = 35}), kMessage)) {
    addCloseButton(kClose, 1);
}

void MessagePop::show(Node& owner, int z, std::string_view message) {
    openPopup(owner, create(), {.z = z}).init(message);
}

}  // namespace game
