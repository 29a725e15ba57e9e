// A thread that does jobs one after another, in the order given. It finishes them all before it goes.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    void add(std::function<void()> job);
    void finish();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> jobs_;  // The one under way stays at the front.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine
