/*
 * Delivers events through channels, one for each name. A channel holds only a weak token for each
 * listener, so dropping the Subscription silences it at once, and the dead entry goes when a later
 * subscribe finds no delivery in progress.
 */
#include "engine/input/EventBus.h"

namespace engine {

Subscription EventBus::subscribe(std::string_view name, EventListener listener) {
    Channel& channel = channels_[std::string(name)];
    if (channel.deliveries == 0) {
        std::erase_if(channel.subscribers, [](const Subscriber& s) { return s.token.expired(); });
    }
    Subscription subscription;
    subscription.token_ = std::make_shared<char>();
    channel.subscribers.push_back({subscription.token_, std::move(listener)});
    return subscription;
}

void EventBus::post(std::string_view name, const Value& payload) {
    const auto found = channels_.find(name);
    if (found == channels_.end()) return;
    Channel& channel = found->second;
    ++channel.deliveries;
    // The count is fixed first, so a listener that subscribes here misses this payload but hears
    // the next.
    for (std::size_t i = 0, count = channel.subscribers.size(); i < count; ++i) {
        const Subscriber& subscriber = channel.subscribers[i];
        if (!subscriber.token.expired()) subscriber.listener(payload);
    }
    --channel.deliveries;
}

std::size_t EventBus::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, channel] : channels_) {
        for (const Subscriber& subscriber : channel.subscribers) count += !subscriber.token.expired();
    }
    return count;
}

}  // namespace engine
