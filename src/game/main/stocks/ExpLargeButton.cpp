/*
 * Ties a tap to the special food stock: a successful spend posts the feeding event, an empty stock
 * its own event.
 */
#include "game/main/stocks/ExpLargeButton.h"

#include "game/platform/LocalNotification.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kButtonZ = 1;

}  // namespace

ExpLargeButton::ExpLargeButton()
    : StockButton(kSpecialFoodStock,
                  QBUI::createButtonMainMenuEXPL(fromCentre(-1.5f * W_GAP_MAIN_MENU, H_MAIN_MENU)),
                  kButtonZ) {
    onTap(button(), {.sound = false, .guard = &tapGuard()},
          [this] { post(useSpFood() ? CUSTOM_EVENT_MENU_MAIN_EXPL : kSpecialFoodStock.events.foundEmpty); });
}

bool ExpLargeButton::useSpFood() {
    // Spending comes first, so an empty stock leaves any reminder as it was.
    if (!spendOne()) return false;
    if (gdm().isNotifEnabled()) LocalNotificationCustom::setSpFoodRecover(secondsToNext());
    return true;
}

void ExpLargeButton::allRecover() {
    StockButton::allRecover();
    // With the stock full again, a reminder of its recovery would be pointless.
    LocalNotificationCustom::cancelAll();
}

}  // namespace game
