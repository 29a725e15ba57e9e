/*
 * Sells gem packs by index and reports the outcome as events. An index leads through productIds_
 * to a product in the controller's list, so requestAppPurchasePrice() must have filled that list
 * before a pack can be bought. Gems paid for go to the save store, or wait in heldGems_ until
 * saveHoldItem() finds one.
 */
#include "game/platform/purchase/InAppPurchaseForCustom.h"

#include "game/data/Numbers.h"
#include "game/data/Services.h"
#include "game/main/items/Gems.h"
#include "game/platform/purchase/ListIndex.h"

namespace game {
namespace {

void postPurchaseEnd(IAPController::IAPStatus status) {
    post(CALLBACK_IAP_FOR_POP, static_cast<int>(status));
}

}  // namespace

Handle<InAppPurchaseForCustom> InAppPurchaseForCustom::create() {
    auto seller = make<InAppPurchaseForCustom>();
    seller->initIAP();
    return seller;
}

void InAppPurchaseForCustom::initIAP() {
    // The controller outlives us.
    const WeakHandle<InAppPurchaseForCustom> self = handleTo(*this);
    IAPController& controller = IAPController::getInstance();
    controller.addProductEventListener([self](IAPStatus status) {
        if (const auto seller = self.lock()) seller->requestProductEndCallback(status);
    });
    controller.addPurchaseEventListener([self](IAPStatus status, const IAPProduct& product) {
        if (const auto seller = self.lock()) seller->requestPurchaseEndCallback(status, product);
    });
    // The order of the ids fixes the pack numbers, and PURCHASE_ITEM_NUMS must follow the same
    // order.
    productIds_.assign(IN_APP_PURCHASE_IDS.begin(), IN_APP_PURCHASE_IDS.end());
}

std::optional<InAppPurchaseForCustom::IAPProduct> InAppPurchaseForCustom::productOf(int pack) const {
    // A pack number outside the list ends here, before it is used as an index below.
    if (!isIndexOf(productIds_, pack)) return std::nullopt;
    const auto products = IAPController::getInstance().getIAPProducts();
    const auto found = std::ranges::find(products, productIds_[pack], &IAPProduct::id);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

void InAppPurchaseForCustom::putAppPurchase(int pack) {
    if (const auto product = productOf(pack)) {
        IAPController::getInstance().Purchase(product->name);
    } else {
        // A pack without a product is answered at once, so whoever waits for the event is not left
        // waiting.
        postPurchaseEnd(IAPStatus::Failure);
    }
}

void InAppPurchaseForCustom::requestAppPurchasePrice() {
    IAPController::getInstance().Refresh();
}

bool InAppPurchaseForCustom::isPriceGetEnd() const {
    const auto products = IAPController::getInstance().getIAPProducts();
    // A list shorter than MAX_IAP_ITEM gives false, as the search cannot get past its end.
    return std::ranges::find(products, "", &IAPProduct::price) - products.begin() >= MAX_IAP_ITEM;
}

std::string InAppPurchaseForCustom::getPurchasePrice(int pack) const {
    return productOf(pack).value_or(IAPProduct{}).price;
}

void InAppPurchaseForCustom::requestPurchaseEndCallback(IAPStatus status, const IAPProduct& product) {
    logLine("[InAppPurchaseForCustom::requestPurchaseEndCallback:index=[%s] status=[%d]]", product.id,
            status);
    // The gems are granted or held before the event goes out, so its receivers find them already
    // counted.
    if (status == IAPStatus::Success) setDB(product);
    postPurchaseEnd(status);
}

void InAppPurchaseForCustom::requestProductEndCallback(IAPStatus) {
    // The event says only that the request is over; isPriceGetEnd() tells whether the prices are
    // there.
    post(CALLBACK_IAP_PRICE_FOR_POP);
}

void InAppPurchaseForCustom::setDB(const IAPProduct& product) {
    logLine("IAP購入完了後、DB保存 id=[%s]", product.id);
    const int pack = indexOf(productIds_, product.id);
    // kNoIndex must not reach the table; an id not sold here counts as 0 gems.
    const int gems = pack == kNoIndex ? 0 : PURCHASE_ITEM_NUMS[pack];
    if (gems == 0) return;
    if (hasSaveStore()) {
        grantBoughtGems(gems);
    } else {
        // Packs bought before there is a store add up: 10 held and 50 bought make 60.
        heldGems_ = saturatingAdd(heldGems_, gems);
    }
}

void InAppPurchaseForCustom::saveHoldItem() {
    // The exchange empties the held sum as it is granted, so a second call does not grant it
    // again.
    if (heldGems_ > 0 && hasSaveStore()) grantBoughtGems(std::exchange(heldGems_, 0));
}

}  // namespace game
