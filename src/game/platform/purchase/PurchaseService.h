// What the game needs of a store. A build that sells gems implements this and installs it.
#pragma once

#include <string>
#include <vector>

namespace game {

struct StoreProduct {
    std::string name;   // What the service calls it.
    std::string id;     // What the store calls it.
    std::string price;  // As the store writes it for this player.
};

class PurchaseService {
public:
    // The service calls these on the engine's thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onInitialized(bool ok) = 0;
        virtual void onSuccess(const StoreProduct& product) = 0;
        virtual void onFailure(const StoreProduct& product, const std::string& message) = 0;
        virtual void onCanceled(const StoreProduct& product) = 0;
        virtual void onRestored(const StoreProduct& product) = 0;
        virtual void onProductRequestSuccess(const std::vector<StoreProduct>& products) = 0;
        virtual void onProductRequestFailure(const std::string& message) = 0;
        virtual void onRestoreComplete(bool ok, const std::string& message) = 0;
    };

    // With none installed, one that turns every request down, so that nobody is left waiting.
    static PurchaseService& current();
    // Before IAPController is first used. The service must outlive the controller; null takes it away.
    static void install(PurchaseService* service);

    virtual ~PurchaseService() = default;
    void reportTo(Listener* listener) { listener_ = listener; }

    virtual void setVerbose(bool verbose) = 0;
    virtual void connect() = 0;
    virtual void fetchProducts() = 0;
    virtual void buy(const std::string& name) = 0;
    virtual void recoverPurchases() = 0;

protected:
    // Null once the listener has gone, which may be before an answer comes.
    Listener* listener() const { return listener_; }

private:
    Listener* listener_ = nullptr;
};

}  // namespace game
