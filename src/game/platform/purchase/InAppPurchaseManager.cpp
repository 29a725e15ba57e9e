#include "game/platform/purchase/InAppPurchaseManager.h"

#include "game/data/Constants.h"
#include "game/platform/purchase/InAppPurchaseJni.h"
#include "game/platform/purchase/ListIndex.h"

namespace game {

InAppPurchaseManager::~InAppPurchaseManager() {
    InAppPurchaseJni::forget(this);
}

void InAppPurchaseManager::initAppPurchase() {
    InAppPurchaseJni::init(this);
}

void InAppPurchaseManager::setItemID(const Texts& ids) {
    itemIds_.insert(itemIds_.end(), ids.begin(), ids.end());
    priceReceived_.resize(itemIds_.size());  // A price may come unasked.
}

void InAppPurchaseManager::setPurchasePrice(int index, const std::string& price) {
    if (isIndexOf(prices_, index)) prices_[index] = price;
}

std::string InAppPurchaseManager::getPurchasePrice(int index) const {
    return isIndexOf(prices_, index) ? prices_[index] : "";
}

void InAppPurchaseManager::setPurchaseText(int index, const std::string& text) {
    if (isIndexOf(texts_, index)) texts_[index] = text;
}

std::string InAppPurchaseManager::getPurchaseText(int index) const {
    return isIndexOf(texts_, index) ? texts_[index] : "";
}

void InAppPurchaseManager::requestAppPurchasePrice() {
    priceReceived_.assign(itemIds_.size(), false);
    pricesComplete_ = false;
    InAppPurchaseJni::requestProduct();
}

void InAppPurchaseManager::putAppPurchase(int index) {
    logLine("[InAppPurchaseManager::putAppPurchase[%d]]", index);
    if (!isIndexOf(itemIds_, index)) return;
    logLine("Android:requestPurchasing:開始");
    InAppPurchaseJni::requestPurchasing(index);
}

void InAppPurchaseManager::requestAppPurchaseRestore() {
    InAppPurchaseJni::requestRestore();
}

void InAppPurchaseManager::appPurchasePriceCallback(Node*, const std::string& id, const std::string& price) {
    logLine("[InAppPurchaseManager::AppPurchasePriceCallback:ID[%s]]", id);
    takePrice(indexOf(itemIds_, id), price);
}

void InAppPurchaseManager::appPurchasePriceCallbackFromJava(int index, const std::string& price) {
    logLine("[InAppPurchaseManager::AppPurchasePriceCallback:ID[%d]]", index);
    takePrice(index, price);
}

void InAppPurchaseManager::takePrice(int index, const std::string& price) {
    logLine("[InAppPurchaseManager::AppPurchasePriceCallback:Price[%s]]", price);
    cancelSchedule("requestAppPurchasePriceTimeOut");
    if (!isIndexOf(itemIds_, index) || !isIndexOf(prices_, index)) {
        logLine("不正なPriceコールバックを検出");
        return;
    }
    setPurchasePrice(index, price);
    logLine("アイテム価格[%d]:%s", index, price);
    priceReceived_[index] = true;
    checkAllPrices();
}

void InAppPurchaseManager::checkAllPrices() {
    logLine("全Price取得完了チェック");
    const auto awaited = std::find(priceReceived_.begin(), priceReceived_.end(), false);
    if (awaited != priceReceived_.end()) {
        logLine("未取得Priceあり[%d]", awaited - priceReceived_.begin());
        return;
    }
    logLine("全Price取得完了");
    pricesComplete_ = true;
    if (priceListener_) priceListener_(this);
}

void InAppPurchaseManager::appPurchaseEndCallback(Node*, const std::string& id, int status) {
    logLine("[InAppPurchaseManager::AppPurchaseEndCallback ID[%s]]", id);
    endPurchase(indexOf(itemIds_, id), status, status == IAP_RTN_SUCCESS || status == IAP_RTN_RESTORE);
}

void InAppPurchaseManager::appPurchaseEndCallbackFromJava(int index, int status) {
    logLine("[InAppPurchaseManager::AppPurchaseEndCallback IDindex[%d]]", index);
    endPurchase(index, status, status == IAP_RTN_SUCCESS);
}

void InAppPurchaseManager::endPurchase(int index, int status, bool bought) {
    logLine("[InAppPurchaseManager::AppPurchaseEndCallback Status[%d]]", status);
    if (!endListener_) return;
    if (bought && isIndexOf(itemIds_, index)) {
        endListener_(this, index, IAP_RTN_SUCCESS);
    } else {
        endListener_(this, kNoIndex, bought ? IAP_RTN_ERROR_PURCHASE : status);
    }
}

void InAppPurchaseManager::appPurchaseRestoreCallback(Node*, int status) {
    logLine("[InAppPurchaseManager::appPurchaseRestoreCallback Status[%d]]", status);
    if (restoreListener_) restoreListener_(this, status);
}

void InAppPurchaseManager::appPurchaseRestoreCallbackFromJava(int status) {
    logLine("[InAppPurchaseManager::appPurchaseRestoreCallbackFromJava Status[%d]]", status);
    if (restoreListener_) restoreListener_(this, status);
}

}  // namespace game
