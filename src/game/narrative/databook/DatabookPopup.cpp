/*
 * Puts the title, the close button and the scrolling list on the popup's picture, all from the
 * constructor.
 */
#include "game/narrative/databook/DatabookPopup.h"

#include "game/narrative/databook/DatabookScrollview.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kClose{.z = 1};
constexpr Slot kTitle{.z = 10, .tag = 1};
constexpr Slot kList{.z = 20, .tag = 2};

constexpr int kClosed = 2;

}  // namespace

DatabookPopup::DatabookPopup() : QBBasePopup("popup_l.png") {
    initTitle();
    initMenu();
    initScroll();
}

void DatabookPopup::initTitle() {
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::DataBookTitle), middle(1250), {.size = 40}), kTitle);
}

void DatabookPopup::initMenu() {
    addCloseButton(kClose, [this] {
        // Replays started from the list may have marked entries as read by now, so the event goes
        // out on each close, before the popup starts to go.
        post(CUSTOM_EVENT_MENU_DATA_CHECK_SHOW_NEW);
        startClosePopup(kClosed);
    });
}

void DatabookPopup::initScroll() {
    picture().add(DatabookScrollview::create(), kList);
}

}  // namespace game
