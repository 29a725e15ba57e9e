// Sells the four gem packs through IAPController, and tells the shop how it went. Packs count from 0.
#pragma once

#include <optional>

#include "game/platform/purchase/IAPController.h"

namespace game {

class InAppPurchaseForCustom : public Node {
public:
    using IAPProduct = IAPController::IAPProduct;
    using IAPStatus = IAPController::IAPStatus;

    static Handle<InAppPurchaseForCustom> create();

    // Always ends in CALLBACK_IAP_FOR_POP: at once, as a failure, for a pack that the store does not offer.
    void putAppPurchase(int pack);
    // Ends in CALLBACK_IAP_PRICE_FOR_POP, whether or not prices came.
    void requestAppPurchasePrice();
    bool isPriceGetEnd() const;
    // Empty for a pack that the store does not offer.
    std::string getPurchasePrice(int pack) const;

    // A store may finish an old purchase before the saves are loaded. Its gems are held for saveHoldItem.
    void setDB(const IAPProduct& product);
    void saveHoldItem();

private:
    void initIAP();
    void requestPurchaseEndCallback(IAPStatus status, const IAPProduct& product);
    void requestProductEndCallback(IAPStatus status);
    std::optional<IAPProduct> productOf(int pack) const;

    std::vector<std::string> productIds_;
    int heldGems_ = 0;
};

}  // namespace game
