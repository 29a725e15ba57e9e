// Where a platform with a native store would be called. This one has none, so no callback ever comes.
#pragma once

#include <string>
#include <vector>

namespace game::LoomkitExt {

class InAppPurchaseLink {
public:
    using EndCallback = void (*)(const std::string& id, int status);
    using PriceCallback = void (*)(const std::string& id, const std::string& price);
    using RestoreCallback = void (*)(int status);

    void setCallback(EndCallback, PriceCallback, RestoreCallback) {}
    void requestPurchasing(const std::string& /*id*/) {}
    void requestProduct(const std::vector<std::string>& /*ids*/) {}
    void requestRestore() {}
};

}  // namespace game::LoomkitExt
