/*
 * Places the buttons and turns each tap into a custom event, leaving it to the listeners to open
 * anything.
 */
#include "game/main/menus/UpperMenu.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kHelp{.z = 1, .tag = 0};
constexpr Slot kSettings{.z = 1, .tag = 3};
constexpr Slot kDebug{.z = 1, .tag = 6};
constexpr float kButtonGap = 70;

}  // namespace

void UpperMenu::initMenu() {
    const Vec2 first = fromCentre(239, 561);
    addButton(QBUI::createButtonMenuHelp(first), kHelp, CUSTOM_EVENT_MENU_MAIN_HELP, {.guard = &guard_});
    // One gap to the right of help: 239 + 70 puts it at 309 from the centre.
    addButton(QBUI::createButtonMenuSetting(first + Vec2{kButtonGap, 0}), kSettings,
              CUSTOM_EVENT_MENU_MAIN_SETTING, {.guard = &guard_});
    if (DEBUG_BTN_MAIN && !gdm().isDebugButtonHide()) {
        addButton(QBUI::createButtonDebugText(fromCentre(300, 477), "デバッグ"), kDebug,
                  CUSTOM_EVENT_MENU_MAIN_DEBUG, {.sparkle = false});
    }
}

// The lambda keeps only the pointer, so the event name must outlive the button, as a constant
// does.
void UpperMenu::addButton(Handle<Button> button, Slot slot, const char* event, TapManner manner) {
    onTap(add(std::move(button), slot), manner, [event] { post(event); });
}

void UpperMenu::setMenuEnabled(bool on) {
    // The debug button may not exist, so it can't be looked up here unchecked.
    for (const Slot slot : {kHelp, kSettings}) child<Button>(slot.tag)->setEnabled(on);
}

}  // namespace game
