#include "engine/core/Log.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct Sink {
    std::mutex mutex;
    LogSink current;
};

// Never destroyed: a Java machine's threads may still write to the log while the process's exit handlers run.
Sink& sink = *std::make_unique<Sink>().release();
std::atomic<bool> heard = false;

}  // namespace

void setLogSink(LogSink newSink) {
    const std::lock_guard lock(sink.mutex);
    sink.current = std::move(newSink);
    heard = sink.current != nullptr;
}

bool detail::logIsHeard() {
    return heard;
}

void detail::writeLog(std::string_view line) {
    const std::lock_guard lock(sink.mutex);
    if (sink.current) sink.current(line);
}

}  // namespace engine
