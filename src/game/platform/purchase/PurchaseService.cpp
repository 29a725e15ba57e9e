#include "game/platform/purchase/PurchaseService.h"

namespace game {
namespace {

class ClosedStore : public PurchaseService {
public:
    void setVerbose(bool) override {}
    void connect() override { listener()->onInitialized(false); }
    void fetchProducts() override { listener()->onProductRequestFailure(kReason); }
    void buy(const std::string& name) override { listener()->onFailure({.name = name}, kReason); }
    void recoverPurchases() override { listener()->onRestoreComplete(false, kReason); }

private:
    static constexpr const char* kReason = "this build has no store";
};

constinit ClosedStore closedStore;
PurchaseService* installed = nullptr;

}  // namespace

PurchaseService& PurchaseService::current() {
    return installed ? *installed : closedStore;
}

void PurchaseService::install(PurchaseService* service) {
    installed = service;
}

}  // namespace game
