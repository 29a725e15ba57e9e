/*
 * Runs a node's actions frame by frame. `start` adds a task and enters the timeline in the Ticker,
 * whose `advance` steps the tasks and then lets go of timelines without work. While entered, each
 * side points at the other, so whichever is destroyed first clears the other's pointer.
 */
#include "engine/action/Timeline.h"

#include "engine/Engine.h"

namespace engine {

Timeline::~Timeline() {
    // The slot is emptied, not erased, so that the Ticker's loop and the other timelines' slots
    // stay valid.
    if (ticker_) ticker_->timelines_[tickerSlot_] = nullptr;
}

void Timeline::start(const Action& action, std::string_view name) {
    if (!name.empty()) cancel(name);
    const std::uint64_t frame = Engine::current().ticker().frame_;
    tasks_.push_back(std::make_unique<Task>(Task{action, std::string(name), action.start(), frame}));
    tasks_.back()->step->begin(node_);
    resume();
}

template <class Predicate>
void Timeline::stopIf(Predicate matches) {
    for (const auto& task : tasks_) task->stopped |= matches(*task);
    dropStopped();
}

void Timeline::stop(const Action& action) {
    stopIf([&](const Task& task) { return task.action == action; });
}

void Timeline::stopActions() {
    stopIf([](const Task& task) { return task.name.empty(); });
}

void Timeline::cancel(std::string_view name) {
    stopIf([&](const Task& task) { return task.name == name; });
}

void Timeline::stopEverything() {
    stopIf([](const Task&) { return true; });
}

void Timeline::dropStopped() {
    // A task that stops itself is still on the call stack; `advance` drops it afterwards.
    if (!advancing_) std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

bool Timeline::hasWork() const {
    return !tasks_.empty() && node_.isRunning();
}

void Timeline::resume() {
    if (ticker_ || !hasWork()) return;
    ticker_ = &Engine::current().ticker();
    tickerSlot_ = ticker_->timelines_.size();
    ticker_->timelines_.push_back(this);
}

void Timeline::advance(double seconds, std::uint64_t frame) {
    // A callback may let go of the last other handle to the node.
    const Handle<Node> keptAlive = node_.weak_from_this().lock();
    advancing_ = true;
    // Callbacks may start tasks, so the size is read afresh; the vector may move, but each Task
    // stays put behind its pointer.
    for (std::size_t i = 0; i < tasks_.size() && node_.isRunning(); ++i) {
        Task& task = *tasks_[i];
        // The frame's time had already passed when a task was started in it.
        if (task.stopped || task.startedInFrame == frame) continue;
        if (task.step->advance({node_, task.stopped}, seconds)) task.stopped = true;
    }
    advancing_ = false;
    dropStopped();
}

Ticker::~Ticker() {
    for (Timeline* timeline : timelines_) {
        if (timeline) timeline->ticker_ = nullptr;
    }
}

void Ticker::advance(double seconds) {
    ++frame_;
    // Timelines that enter during this loop wait until the next frame; indexes survive the growth
    // of the vector.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
        if (timelines_[i]) timelines_[i]->advance(seconds, frame_);
    }

    // Closes the gaps, giving each timeline its new slot. One without work loses its `ticker_`, so
    // that `resume` can enter it again.
    std::size_t kept = 0;
    for (Timeline* timeline : timelines_) {
        if (!timeline) continue;
        if (timeline->hasWork()) {
            timeline->tickerSlot_ = kept;
            timelines_[kept++] = timeline;
        } else {
            timeline->ticker_ = nullptr;
        }
    }
    timelines_.resize(kept);
}

}  // namespace engine
