// The engine's log. It is quiet, and costs next to nothing, until a host gives it somewhere to go.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Format.h"

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

// Lines reach the sink one at a time, whichever thread writes them. An empty sink silences the log.
void setLogSink(LogSink sink);

namespace detail {
bool logIsHeard();
void writeLog(std::string_view line);
}  // namespace detail

template <class... Args>
void logLine(std::string_view pattern, const Args&... args) {
    if (detail::logIsHeard()) detail::writeLog(formatted(pattern, args...));
}

}  // namespace engine
