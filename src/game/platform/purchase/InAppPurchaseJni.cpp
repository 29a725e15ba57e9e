#include "game/platform/purchase/InAppPurchaseJni.h"

#include "game/platform/AppActivity.h"
#include "game/platform/purchase/InAppPurchaseManager.h"

namespace game {
namespace {

constexpr JavaMethod kRequestProduct{kAppActivity, "requestProduct", "()V"};
constexpr JavaMethod kRequestPurchasing{kAppActivity, "requestPurchasing", "(I)V"};
constexpr JavaMethod kRequestRestore{kAppActivity, "requestRestore", "()V"};

InAppPurchaseManager* _iapManager = nullptr;

void tellManager(std::function<void(InAppPurchaseManager&)> news) {
    Engine::handOver([news = std::move(news)] {
        if (_iapManager) news(*_iapManager);
    });
}

}  // namespace

void InAppPurchaseJni::init(InAppPurchaseManager* manager) {
    _iapManager = manager;
}

void InAppPurchaseJni::forget(const InAppPurchaseManager* manager) {
    if (_iapManager == manager) _iapManager = nullptr;
}

void InAppPurchaseJni::requestProduct() {
    host().callJava(kRequestProduct, {});
}

void InAppPurchaseJni::requestPurchasing(int index) {
    host().callJava(kRequestPurchasing, {index});
}

void InAppPurchaseJni::requestRestore() {
    host().callJava(kRequestRestore, {});
}

void InAppPurchaseJni::receivePurchaseEnd(int index, int status) {
    tellManager([=](auto& manager) { manager.appPurchaseEndCallbackFromJava(index, status); });
}

void InAppPurchaseJni::receivePrice(int index, std::string price) {
    tellManager([=](auto& manager) { manager.appPurchasePriceCallbackFromJava(index, price); });
}

void InAppPurchaseJni::receiveRestoreEnd(int status) {
    tellManager([=](auto& manager) { manager.appPurchaseRestoreCallbackFromJava(status); });
}

}  // namespace game
