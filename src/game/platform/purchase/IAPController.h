// The game's front to the purchase service: it keeps the product list, and boils each answer down to a
// status.
#pragma once

#include "game/Prelude.h"
#include "game/platform/purchase/PurchaseService.h"

namespace game {

class IAPController : public Node, public PurchaseService::Listener {
public:
    using IAPProduct = StoreProduct;
    // Only a purchase can be cancelled. A restore that finds nothing has failed.
    enum class IAPStatus { Success = 0, Failure = 1, Cancelled = 2 };
    using StatusListener = std::function<void(IAPStatus)>;
    using PurchaseListener = std::function<void(IAPStatus, const IAPProduct&)>;

    // Made, and connected to the service, on first use.
    static IAPController& getInstance();
    // When there is one.
    static void destroyInstance();

    void addProductEventListener(StatusListener listener) { productListener_ = std::move(listener); }
    void addPurchaseEventListener(PurchaseListener listener) { purchaseListener_ = std::move(listener); }

    void Refresh();
    void Purchase(const std::string& name);
    void Restore();

    std::vector<IAPProduct> getIAPProducts() const { return products_; }
    void setIAPProducts(std::vector<IAPProduct> products) { products_ = std::move(products); }

    void onInitialized(bool ok) override;
    void onSuccess(const IAPProduct& product) override;
    void onFailure(const IAPProduct& product, const std::string& message) override;
    void onCanceled(const IAPProduct& product) override;
    void onRestored(const IAPProduct& product) override;
    void onProductRequestSuccess(const std::vector<IAPProduct>& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onRestoreComplete(bool ok, const std::string& message) override;

protected:
    // Gems are used up, so this game has nothing to restore and sets neither.
    std::function<void(const IAPProduct&)> restoredItemListener_;
    StatusListener restoreListener_;

private:
    void initial();
    void updateIAP(const std::vector<IAPProduct>& products);

    std::vector<IAPProduct> products_;
    StatusListener productListener_;
    PurchaseListener purchaseListener_;
    bool restored_ = false;
};

}  // namespace game
