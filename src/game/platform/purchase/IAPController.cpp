/*
 * Passes product, purchase and restore requests to the service, and turns its answers into a
 * status for a listener. The answers arrive later through the overridden on... methods, for which
 * the instance registers itself when it is made. There is one listener of each kind, so setting
 * another replaces the one before.
 */
#include "game/platform/purchase/IAPController.h"

namespace game {
namespace {

Handle<IAPController> instance;

}  // namespace

IAPController& IAPController::getInstance() {
    logLine("[IAP]IAPController::getInstance");
    if (!instance) {
        instance = make<IAPController>();
        // The instance is assigned before this call, so a getInstance() made while connecting
        // finds it instead of making a second.
        instance->initial();
    }
    return *instance;
}

void IAPController::destroyInstance() {
    if (!instance) return;
    logLine("[IAP]IAPController::destroyInstance");
    // The service was given a plain pointer to this object, so it must let go of it before the
    // object is destroyed.
    PurchaseService::current().reportTo(nullptr);
    instance.reset();
}

void IAPController::initial() {
    logLine("[IAP]IAPController::initial");
    PurchaseService& service = PurchaseService::current();
    service.setVerbose(false);
    // Reporting is set up before connecting, so that the outcome has somewhere to go.
    service.reportTo(this);
    service.connect();
}

void IAPController::Refresh() {
    logLine("[IAP]IAPController::Refresh");
    PurchaseService::current().fetchProducts();
}

void IAPController::Purchase(const std::string& name) {
    logLine("[IAP]IAPController::Purchase [%s]", name);
    PurchaseService::current().buy(name);
}

void IAPController::Restore() {
    logLine("[IAP]IAPController::Restore");
    // Cleared so that an item from an earlier restore does not count towards this one.
    restored_ = false;
    PurchaseService::current().recoverPurchases();
}

void IAPController::onInitialized(bool ok) {
    // The outcome is only logged; no listener is told.
    logLine("[IAP]IAPController::onInitialized success=[%d]", ok);
}

void IAPController::onSuccess(const IAPProduct& product) {
    logLine("[IAP]IAPController::onSuccess id=[%s]", product.id);
    // Nothing is granted here: handing out what was bought is the listener's task.
    if (purchaseListener_) purchaseListener_(IAPStatus::Success, product);
}

void IAPController::onFailure(const IAPProduct& product, const std::string&) {
    logLine("[IAP]IAPController::onFailure");
    if (purchaseListener_) purchaseListener_(IAPStatus::Failure, product);
}

void IAPController::onCanceled(const IAPProduct& product) {
    logLine("[IAP]IAPController::onCanceled");
    if (purchaseListener_) purchaseListener_(IAPStatus::Cancelled, product);
}

void IAPController::onRestored(const IAPProduct& product) {
    logLine("[IAP]IAPController::onRestored: name=[%s]", product.name);
    if (restoredItemListener_) restoredItemListener_(product);
    restored_ = true;
}

void IAPController::onRestoreComplete(bool ok, const std::string& message) {
    logLine("[IAP]IAPController::onRestoreComplete ok=[%d] msg=[%s]", ok, message);
    // Two items restored and then ok give Success; ok without an item, or items without ok, give
    // Failure.
    if (restoreListener_) restoreListener_(ok && restored_ ? IAPStatus::Success : IAPStatus::Failure);
}

void IAPController::onProductRequestSuccess(const std::vector<IAPProduct>& products) {
    logLine("[IAP]IAPController::onProductRequestSuccess");
    updateIAP(products);
}

void IAPController::onProductRequestFailure(const std::string&) {
    logLine("[IAP]IAPController::onProductRequestFailure");
    // The list is left alone, so getIAPProducts() still gives the last one kept.
    if (productListener_) productListener_(IAPStatus::Failure);
}

void IAPController::updateIAP(const std::vector<IAPProduct>& products) {
    logLine("[IAP]IAPController::updateIAP");
    // An empty answer leaves the earlier list in place, though the listener is still told Success.
    if (!products.empty()) setIAPProducts(products);
    for (const IAPProduct& product : products) {
        logLine("----");
        logLine("[IAP]Product name=[%s]", product.name);
        logLine("[IAP]Product id=[%s]", product.id);
        logLine("[IAP]Product price=[%s]", product.price);
        logLine("----");
    }
    // Told last, so that a listener calling getIAPProducts() sees the new list.
    if (productListener_) productListener_(IAPStatus::Success);
}

}  // namespace game
