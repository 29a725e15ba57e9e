/*
 * Creates the four buttons of the bar, adds them as children, and passes on whatever is asked of
 * the bar as a whole. The buttons handle their own taps, so nothing here listens for them.
 */
#include "game/main/menus/MenuLayer.h"

#include "game/main/stocks/ExpLargeButton.h"
#include "game/main/stocks/TalkButton.h"
#include "game/narrative/databook/DataButton.h"
#include "game/platform/shop/ShopButton.h"

namespace game {
namespace {

constexpr Slot kSpecialFood{.z = 10, .tag = 0};
constexpr Slot kTalk{.z = 10, .tag = 1};
constexpr Slot kShop{.z = 10, .tag = 2};
constexpr Slot kDataBook{.z = 10, .tag = 3};

}  // namespace

// The members are references and must be bound here. Each init function adds its button to this
// layer and returns the added node.
MenuLayer::MenuLayer()
    : specialFood_(initMenuExpLarge()),
      talk_(initMenuTalk()),
      shop_(initMenuShop()),
      dataBook_(initMenuData()) {}

ExpLargeButton& MenuLayer::initMenuExpLarge() {
    return add(ExpLargeButton::create(), kSpecialFood);
}

TalkButton& MenuLayer::initMenuTalk() {
    return add(TalkButton::create(), kTalk);
}

ShopButton& MenuLayer::initMenuShop() {
    return add(ShopButton::create(), kShop);
}

DataButton& MenuLayer::initMenuData() {
    return add(DataButton::create(), kDataBook);
}

void MenuLayer::setMenuEnabled(bool on) {
    specialFood_.setMenuEnabled(on);
    talk_.setMenuEnabled(on);
    shop_.setMenuEnabled(on);
    dataBook_.setMenuEnabled(on);
}

void MenuLayer::setMenuVisible(bool visible) {
    for (Node* button : std::array<Node*, 4>{&specialFood_, &talk_, &shop_, &dataBook_})
        button->setVisible(visible);
}

// Besides refilling the stock, the button's own allRecover() cancels the pending local
// notifications.
void MenuLayer::setExpLRecoverAll() {
    specialFood_.allRecover();
}

}  // namespace game
