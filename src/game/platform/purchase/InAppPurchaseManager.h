// Purchases made by the Java activity itself, through InAppPurchaseJni. Items count from 0, and a status is
// one of the IAP_RTN constants. An index outside its list is refused: it changes nothing and reads as empty.
#pragma once

#include "game/Prelude.h"

namespace game {

class InAppPurchaseManager : public Node {
public:
    using Texts = std::vector<std::string>;

    static Handle<InAppPurchaseManager> create() { return make<InAppPurchaseManager>(); }
    InAppPurchaseManager() { initAppPurchase(); }
    ~InAppPurchaseManager() override;

    // Each of these three appends.
    void setItemID(const Texts& ids);
    void initPurchasePrice(const Texts& prices) {
        prices_.insert(prices_.end(), prices.begin(), prices.end());
    }
    void initPurchaseText(const Texts& texts) { texts_.insert(texts_.end(), texts.begin(), texts.end()); }

    void setPurchasePrice(int index, const std::string& price);
    std::string getPurchasePrice(int index) const;
    void setPurchaseText(int index, const std::string& text);
    std::string getPurchaseText(int index) const;

    void requestAppPurchasePrice();
    void putAppPurchase(int index);
    void requestAppPurchaseRestore();
    // The activity keeps its own time limit.
    void requestAppPurchasePriceTimeOut(float) {}

    // The answers, by product id or by item index.
    void appPurchasePriceCallback(Node* sender, const std::string& id, const std::string& price);
    void appPurchasePriceCallbackFromJava(int index, const std::string& price);
    void appPurchaseEndCallback(Node* sender, const std::string& id, int status);
    void appPurchaseEndCallbackFromJava(int index, int status);
    void appPurchaseRestoreCallback(Node* sender, int status);
    void appPurchaseRestoreCallbackFromJava(int status);

protected:
    // For a shop that derives from this to set. The index is -1 unless the purchase succeeded.
    std::function<void(Node* sender, int index, int status)> endListener_;
    std::function<void(Node* sender)> priceListener_;
    std::function<void(Node* sender, int status)> restoreListener_;
    bool pricesComplete_ = false;

private:
    void initAppPurchase();
    void takePrice(int index, const std::string& price);
    void checkAllPrices();
    void endPurchase(int index, int status, bool bought);

    Texts itemIds_;
    Texts prices_;
    Texts texts_;
    std::vector<bool> priceReceived_;
};

}  // namespace game
