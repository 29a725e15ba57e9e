// Counts the program's own heap allocations, by replacing operator new.
#pragma once

#include <cstddef>

namespace bench {

// On this thread.
std::size_t allocationsSoFar();

}  // namespace bench
