// Each node has a Timeline of running actions; the engine's Ticker advances those that have work to do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Ticker;

class Timeline {
public:
    explicit Timeline(Node& node) : node_(node) {}
    ~Timeline();

    // An action with a name is a schedule: it replaces the one of that name, and only `cancel` and
    // `stopEverything` stop it.
    void start(const Action& action, std::string_view name = {});
    void stop(const Action& action);
    void stopActions();
    void cancel(std::string_view name);
    void stopEverything();

    // For the node to call when it starts running.
    void resume();

private:
    friend class Ticker;

    struct Task {
        Action action;
        std::string name;
        std::unique_ptr<Step> step;
        std::uint64_t startedInFrame = 0;
        bool stopped = false;
    };

    template <class Predicate>
    void stopIf(Predicate matches);
    void dropStopped();
    bool hasWork() const;
    void advance(double seconds, std::uint64_t frame);

    Node& node_;
    std::vector<std::unique_ptr<Task>> tasks_;
    bool advancing_ = false;
    Ticker* ticker_ = nullptr;
    std::size_t tickerSlot_ = 0;
};

class Ticker {
public:
    ~Ticker();

    void advance(double seconds);

private:
    friend class Timeline;

    std::vector<Timeline*> timelines_;  // Null where one was destroyed.
    std::uint64_t frame_ = 0;
};

}  // namespace engine
