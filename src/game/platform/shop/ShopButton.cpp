#include "game/platform/shop/ShopButton.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kButton{.z = 1, .tag = 0};
constexpr Slot kBalloon{.z = 1, .tag = 1};
constexpr Slot kGems{.z = 1, .tag = 2};

constexpr Vec2 kBalloonOffset{0, 72};
constexpr float kBobHeight = 12;
constexpr float kGuardSeconds = 0.5f;

Handle<Label> createGemLabel(const Node& balloon) {
    return QBUI::createLabelKV("", balloon.size().centre() + Vec2{30, 5},
                               {.size = 26, .colour = COLOR_SHOP_BALLOON_TEXT, .anchor = anchor::kRight});
}

}  // namespace

ShopButton::ShopButton()
    : guard_(*this, kGuardSeconds),
      button_(initMenu()),
      balloon_(initBalloon()),
      gems_(balloon_.add(createGemLabel(balloon_), kGems)) {
    listen(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION, [this] { updateBalloon(); });
    updateBalloon();
    startActionShopBalloon();
}

Button& ShopButton::initMenu() {
    auto button = QBUI::createButtonMainMenuShop(fromCentre(W_GAP_MAIN_MENU / 2, H_MAIN_MENU));
    return onTap(add(std::move(button), kButton), {.guard = &guard_},
                 [] { post(CUSTOM_EVENT_MENU_MAIN_SHOP); });
}

Button& ShopButton::initBalloon() {
    return add(QBUI::createButtonBaloonPlus(button_.position() + kBalloonOffset), kBalloon);
}

void ShopButton::updateBalloon() {
    gems_.setText(formatted("%d", gdm().getItemGem()));
}

void ShopButton::startActionShopBalloon() {
    balloon_.stopActions();
    balloon_.setPosition(button_.position() + kBalloonOffset);
    startHopping(balloon_, kBobHeight);
    balloon_.setVisible(true);
}

void ShopButton::stopActionShopBalloon() {
    balloon_.stopActions();
    balloon_.setVisible(false);
}

void ShopButton::showShopPopup() {
    post(CUSTOM_EVENT_POP_SHOP_OPEN);
}

}  // namespace game
