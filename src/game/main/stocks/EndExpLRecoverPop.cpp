/*
 * Picks a message by kind and shows it in the middle of a small popup; init() must be called, as
 * the constructor adds neither text nor close button.
 */
#include "game/main/stocks/EndExpLRecoverPop.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kClose{.z = 30, .tag = 0};
constexpr Slot kMessage{.z = 10, .tag = 1};

std::string messageFor(EndExpLRecoverPop::Kind kind) {
    switch (kind) {
        case EndExpLRecoverPop::Kind::ForGems:
            return text(KEY_TEXT::SpecialFoodRefilled);
        case EndExpLRecoverPop::Kind::ForVideo:
            return formatted("%s\n\n%s", text(KEY_TEXT::VideoThanks), text(KEY_TEXT::SpecialFoodRefilled));
        // Takes AlreadyFull and also any value outside the enum, so a message is always returned.
        default:
            return text(KEY_TEXT::SpecialFoodAlreadyFull);
    }
}

}  // namespace

void EndExpLRecoverPop::init(Kind kind) {
    addCloseButton(kClose, 0);
    picture().add(QBUI::createLabelKV(messageFor(kind), picture().size().centre()), kMessage);
}

}  // namespace game
