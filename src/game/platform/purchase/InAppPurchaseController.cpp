/*
 * Forwards purchase, price and restore requests to the native link, and passes its answers to
 * three public listeners. The callbacks are static and look up the single instance for each
 * answer; where no listener is set, the answer is only logged.
 */
#include "game/platform/purchase/InAppPurchaseController.h"

#include "game/data/Constants.h"

namespace game {
namespace {

Handle<InAppPurchaseController> instance;

}  // namespace

InAppPurchaseController& InAppPurchaseController::createInstance() {
    if (!instance) instance = make<InAppPurchaseController>();
    return *instance;
}

void InAppPurchaseController::destroyInstance() {
    // The listeners go with the instance and must be set again on the next one.
    instance.reset();
}

void InAppPurchaseController::purchaseStart(const std::string& id) {
    logLine("[InAppPurchaseController::puchaseStart:[%s]]", id);
    link_.requestPurchasing(id);
}

void InAppPurchaseController::productStart(const std::vector<std::string>& ids) {
    logLine("[InAppPurchaseController::productStart]");
    link_.requestProduct(ids);
}

void InAppPurchaseController::restoreStart() {
    logLine("[InAppPurchaseController::restoreStart]");
    link_.requestRestore();
}

void InAppPurchaseController::endPurchaseCallback(const std::string& id, int status) {
    logLine("[InAppPurchaseController::endPurchaseCallback:%d]", status);
    // A purchase still under way is not an end, so endListener does not hear of this status.
    if (status == IAP_RTN_PURCHASING) return;
    // After destroyInstance() this makes a new instance, which has no listeners yet, so a late
    // answer goes nowhere.
    if (const auto& listener = createInstance().endListener) listener(nullptr, id, status);
}

void InAppPurchaseController::priceCallback(const std::string& id, const std::string& price) {
    logLine("[InAppPurchaseController::productID=[%s] price=[%s]]", id, price);
    if (const auto& listener = createInstance().priceListener) listener(nullptr, id, price);
}

void InAppPurchaseController::restoreCallback(int status) {
    logLine("[InAppPurchaseController::restoreCallback sttus:%d]", status);
    if (const auto& listener = createInstance().restoreListener) listener(nullptr, status);
}

}  // namespace game
