/*
 * Runs queued jobs in order on one thread, with one mutex and one condition shared by callers and
 * the loop.
 */
#include "engine/core/Worker.h"

namespace engine {

void Worker::add(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void Worker::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait returns whether jobs remain, so the queue drains first.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front());
        lock.unlock();
        job();
        lock.lock();
        // Popped only once the job has returned, so an empty queue also means that nothing is
        // running.
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
