/*
 * Each plain operator new adds one to the calling thread's own count, so a caller measures a
 * stretch of code by subtracting two readings.
 */
#include "Allocations.h"

#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t bench::allocationsSoFar() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
