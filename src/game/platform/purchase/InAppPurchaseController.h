// Purchases through a platform's native store, by product id. A status is one of the IAP_RTN constants.
#pragma once

#include "game/Prelude.h"
#include "game/platform/purchase/InAppPurchaseLink.h"

namespace game {

class InAppPurchaseController : public Node {
public:
    // The single instance, made on first use.
    static InAppPurchaseController& createInstance();
    static void destroyInstance();
    InAppPurchaseController() { link_.setCallback(endPurchaseCallback, priceCallback, restoreCallback); }

    void purchaseStart(const std::string& id);
    void productStart(const std::vector<std::string>& ids);
    void restoreStart();

    // The link's answers, which go to the listeners of the single instance. The sender is always null.
    static void endPurchaseCallback(const std::string& id, int status);
    static void priceCallback(const std::string& id, const std::string& price);
    static void restoreCallback(int status);

    std::function<void(Node* sender, const std::string& id, int status)> endListener;
    std::function<void(Node* sender, const std::string& id, const std::string& price)> priceListener;
    std::function<void(Node* sender, int status)> restoreListener;

private:
    LoomkitExt::InAppPurchaseLink link_;
};

}  // namespace game
