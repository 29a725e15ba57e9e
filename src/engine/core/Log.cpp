#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;
std::atomic<bool> heard = false;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
    heard = currentSink != nullptr;
}

bool detail::logIsHeard() {
    return heard;
}

void detail::writeLog(std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) currentSink(line);
}

}  // namespace engine
