/*
 * Opens the data book on a tap and shows a NEW balloon while some entry is unread. The entries are
 * checked once at construction and again on each check event, so code that changes an entry's new
 * flag has to post that event for the balloon to follow.
 */
#include "game/narrative/databook/DataButton.h"

#include "game/narrative/databook/DatabookEntry.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kButton{.z = 1, .tag = 0};
constexpr Slot kBalloon{.z = 1, .tag = 1};
// May share the balloon's tag, since the text is a child of the balloon and not of this layer.
constexpr Slot kBalloonText{.z = 1, .tag = 1};

constexpr Vec2 kBalloonOffset{0, 72};

}  // namespace

DataButton::DataButton() : button_(initMenu()) {
    listen(CUSTOM_EVENT_MENU_DATA_CHECK_SHOW_NEW, [this] { checkShowNewEvent(); });
    checkShowNew();
}

Button& DataButton::initMenu() {
    auto button = QBUI::createButtonMainMenuData(fromCentre(W_GAP_MAIN_MENU * 1.5f, H_MAIN_MENU));
    return onTap(add(std::move(button), kButton), [] { post(CUSTOM_EVENT_MENU_MAIN_DATA); });
}

void DataButton::checkShowNew() {
    // Builds the whole list for each check and stops at the first new entry.
    if (std::ranges::any_of(DatabookEntry::all(), &DatabookEntry::isNew)) {
        showNew();
    } else {
        hideNew();
    }
}

void DataButton::showNew() {
    // The balloon is made at first need and then kept, so repeated checks do not stack up copies.
    if (balloon_) return balloon_->setVisible(true);
    balloon_ = &add(QBUI::createSprite("main_ui_pop.png", button_.position() + kBalloonOffset), kBalloon);
    balloon_->add(QBUI::createLabelKV("NEW", balloon_->size().centre() + Vec2{0, 7},
                                      {.size = 20, .colour = COLOR_BUTTON_BALLOON_TEXT}),
                  kBalloonText);
}

void DataButton::hideNew() {
    if (balloon_) balloon_->setVisible(false);
}

}  // namespace game
