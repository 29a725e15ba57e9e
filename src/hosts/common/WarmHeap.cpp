#include "hosts/common/WarmHeap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace hosts {
namespace {

constexpr std::size_t kHeapBytes = 168 << 20;
constexpr std::size_t kHugePageBytes = 2 << 20;
// The first frame starts threads and maps fonts, which would have to wait for the warming.
constexpr std::chrono::milliseconds kFirstFrameTime{100};

// One heap for every thread and every size, which never shrinks.
bool keepFreedMemory() {
    return mallopt(M_ARENA_MAX, 1) && mallopt(M_MMAP_MAX, 0) && mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

// Returns where the new room's first whole huge page begins.
std::uintptr_t growHeap() {
    const auto room = std::make_unique_for_overwrite<char[]>(kHeapBytes + kHugePageBytes);
    const std::uintptr_t start = (std::uintptr_t(room.get()) / kHugePageBytes + 1) * kHugePageBytes;
    madvise(reinterpret_cast<void*>(start), kHeapBytes, MADV_HUGEPAGE);
    return start;
}

}  // namespace

WarmHeap::WarmHeap() : keepsFreedMemory_(keepFreedMemory()) {}

void WarmHeap::startWarming() {
    if (!keepsFreedMemory_) return;
    // Populating leaves the contents alone, so the memory may be in use meanwhile. Small steps hold nobody
    // up.
    warming_ = std::jthread([start = growHeap()](const std::stop_token& stop) {
        std::this_thread::sleep_for(kFirstFrameTime);
        for (std::size_t done = 0; done < kHeapBytes && !stop.stop_requested(); done += kHugePageBytes) {
            madvise(reinterpret_cast<void*>(start + done), kHugePageBytes, MADV_POPULATE_WRITE);
        }
    });
}

}  // namespace hosts
