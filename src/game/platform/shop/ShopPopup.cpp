#include "game/platform/shop/ShopPopup.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kClose{.z = 30, .tag = 0};
constexpr Slot kVideoRow{.z = 90, .tag = 1};
constexpr Slot kFirstBuyButton{.z = 30, .tag = 2};
constexpr Slot kFirstPanel{.z = 10, .tag = 6};
constexpr Slot kGemIcon{.z = 20, .tag = 11};
constexpr Slot kTitle{.z = 40, .tag = 12};
constexpr Slot kPackSize{.z = 40, .tag = 13};
constexpr Slot kPrice{.z = 40, .tag = 14};
constexpr Slot kTotal{.z = 40, .tag = 15};
constexpr Slot kOverlay{.z = 100, .tag = 18};
constexpr Slot kFirstBalloon{.z = 50, .tag = 19};
constexpr Slot kBalloonText{.z = 1, .tag = 22};

constexpr int kCloseCode = 2;
constexpr float kGuardSeconds = 0.5f;
constexpr float kPatienceSeconds = 3.0f;
constexpr std::string_view kNoAnswer = "no answer";

// Row 0 is the video's, and rows 1 to 4 are the packs'.
constexpr float kRowHeight = 220;
constexpr Size kPanelSize{650, 200};
constexpr Vec2 kBalloonOffset{40, 60};
constexpr float kBobHeight = 12;

Vec2 panelCorner(int row) {
    return {40, 924 - kRowHeight * float(row)};
}

Vec2 buttonCentre(int row) {
    return {555, 976 - kRowHeight * float(row)};
}

}  // namespace

ShopPopup::ShopPopup() : QBBasePopup("popup_l.png"), guard_(*this, kGuardSeconds) {
    initCustomEvent();
    initMenu();
    initContents();
    initBalloon();
    updateCount();
    checkGetItemPrice();
}

void ShopPopup::initCustomEvent() {
    listen(CALLBACK_IAP_FOR_POP, [this] { callbackIapEndPurchase(); });
    listen(CALLBACK_IAP_PRICE_FOR_POP, [this] { callbackIapEndRequestPrice(); });
}

void ShopPopup::initMenu() {
    buttons_.push_back(&addCloseButton(kClose, kCloseCode));

    videoRow_ = &picture().add(ShopMovieAdButton::create(), kVideoRow);
    videoRow_->addControllEventListener([this](auto request) { callbeckMovieButton(request); });

    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) {
        Button& buy =
            picture().add(QBUI::createButtonBuySmall(buttonCentre(pack + 1), text(KEY_TEXT::ShopBuy)),
                          kFirstBuyButton.z, kFirstBuyButton.tag + pack);
        buttons_.push_back(&onTap(buy, {.guard = &guard_}, [this, pack] { startAppPurchase(pack); }));
    }
}

void ShopPopup::initContents() {
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::ShopTitle), middle(1250), {.size = 32}), kTitle);
    total_ =
        &picture().add(QBUI::createLabelKV("", {680, 1180}, {.size = 35, .anchor = anchor::kRight}), kTotal);

    addPanel(0);
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) {
        Node& panel = addPanel(pack + 1);
        const int gems = PURCHASE_ITEM_NUMS[pack];
        const std::string size = formatted("%d %s", gems, text(KEY_TEXT::GemUnit, gems));
        panel.add(QBUI::createLabelKV(size, {200, 160}, {.anchor = anchor::kLeft}), kPackSize);
        panel.add(QBUI::createLabelKV("?????", {378, 160}, {.anchor = anchor::kLeft}), kPrice);
    }
}

Node& ShopPopup::addPanel(int row) {
    Node& panel = picture().add(QBUI::createColorLayer(kPanelSize, kWhite, panelCorner(row)), kFirstPanel.z,
                                kFirstPanel.tag + row);
    panel.add(QBUI::createSprite("item_gem.png", {106, 100}), kGemIcon);
    return panel;
}

void ShopPopup::initBalloon() {
    setBalloon(KEY_TEXT::ShopVideoBalloon, 0, kFirstBalloon.tag);
    setBalloon(KEY_TEXT::ShopSecondPackBalloon, 2, kFirstBalloon.tag + 1);
    setBalloon(KEY_TEXT::ShopLastPackBalloon, 4, kFirstBalloon.tag + 2);
}

void ShopPopup::setBalloon(KEY_TEXT caption, int row, int tag) {
    Sprite& balloon = picture().add(
        QBUI::createSprite("main_ui_sale.png", buttonCentre(row) + kBalloonOffset), kFirstBalloon.z, tag);
    balloon.add(QBUI::createLabelKV(text(caption), balloon.size().centre() + Vec2{0, 6},
                                    {.size = 20, .colour = COLOR_SHOP_POP_BALLOON_TEXT}),
                kBalloonText);
    startBalloonAction(balloon);
}

void ShopPopup::startBalloonAction(Node& balloon) {
    startHopping(balloon, kBobHeight);
}

int ShopPopup::getCount() {
    const int gems = gdm().getItemGem();
    logLine("ゲットカウント:%d", gems);
    return gems;
}

void ShopPopup::updateCount() {
    const int gems = getCount();
    total_->setText(
        formatted("%s %s", QBUtil::convertCommaSeparatedNumber(gems, 3), text(KEY_TEXT::GemUnit, gems)));
}

void ShopPopup::setMenuEnabled(bool on) {
    for (Button* button : buttons_) button->setEnabled(on);
    videoRow_->setMenuEnabledFromWithOut(on);
}

bool ShopPopup::checkItemMax(int pack) {
    if (saturatingAdd(gdm().getItemGem(), PURCHASE_ITEM_NUMS[pack]) <= MAX_ITEM_GEM) return true;
    host().showMessageBox("", text(KEY_TEXT::ShopTooManyGems));
    return false;
}

void ShopPopup::startAppPurchase(int pack) {
    if (!checkItemMax(pack)) return;
    setEffectInIAP();
    awaitAnswer();
    logLine("ShopItemPop:IAP購入実行 アイテムNo=[%d]", pack + 1);
}

void ShopPopup::setEffectInIAP() {
    if (!child(kOverlay.tag)) add(QBUI::createColorLayerFull(kDim), kOverlay);
    child(kOverlay.tag)->setVisible(true);
}

void ShopPopup::hideEffectInIAP() {
    if (Node* overlay = child(kOverlay.tag)) overlay->setVisible(false);
}

// The close button is off too, so a wait without an end would shut the player in.
void ShopPopup::awaitAnswer() {
    setMenuEnabled(false);
    scheduleOnce(kNoAnswer, kPatienceSeconds, [this] { stopWaiting(); });
}

void ShopPopup::stopWaiting() {
    cancelSchedule(kNoAnswer);
    hideEffectInIAP();
    setMenuEnabled(true);
}

void ShopPopup::callbeckMovieButton(ShopMovieAdButton::Control request) {
    switch (request) {
        case ShopMovieAdButton::Control::EnableMenu:
            return stopWaiting();
        case ShopMovieAdButton::Control::DisableMenu:
            return awaitAnswer();
        case ShopMovieAdButton::Control::UpdateCount:
            return updateCount();
    }
}

void ShopPopup::callbackIapEndPurchase() {
    logLine("ShopLayer:課金処理コールバック");
    stopWaiting();
    updateCount();  // Whoever answered may have added gems.
}

void ShopPopup::callbackIapEndRequestPrice() {
    logLine("ShopLayer:価格問い合わせコールバック");
    setItemPrice();
}

}  // namespace game
