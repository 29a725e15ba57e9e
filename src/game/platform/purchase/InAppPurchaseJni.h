// InAppPurchaseManager's two ends of the line to the Java activity.
#pragma once

#include <string>

namespace game {

class InAppPurchaseManager;

class InAppPurchaseJni {
public:
    // Answers go to the manager that was registered last, and nowhere when there is none.
    static void init(InAppPurchaseManager* manager);
    static void forget(const InAppPurchaseManager* manager);

    static void requestProduct();
    static void requestPurchasing(int index);
    static void requestRestore();

    // From any thread; the manager hears at the start of the next frame.
    static void receivePurchaseEnd(int index, int status);
    static void receivePrice(int index, std::string price);
    static void receiveRestoreEnd(int status);
};

}  // namespace game
