// Named custom events: delivered at once, in the order of subscription, whichever scene runs.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

using EventListener = std::function<void(const Value& payload)>;

// Hears its event for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

private:
    friend class EventBus;
    std::shared_ptr<void> token_;
};

class EventBus {
public:
    Subscription subscribe(std::string_view name, EventListener listener);
    void post(std::string_view name, const Value& payload = {});

    std::size_t listenerCount() const;

private:
    struct Subscriber {
        std::weak_ptr<void> token;
        EventListener listener;
    };
    struct Channel {
        std::deque<Subscriber> subscribers;  // A deque, since a listener may subscribe while it is called.
        int deliveries = 0;                  // In progress; nobody is struck off until they are over.
    };

    std::map<std::string, Channel, std::less<>> channels_;
};

}  // namespace engine
