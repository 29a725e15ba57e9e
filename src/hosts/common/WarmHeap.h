// Memory that comes fresh from the system costs a page fault for every 4 KB: on a virtual machine, more than
// a whole frame for one large picture. So a program that draws takes most of what it will need at the start,
// has another thread fault it in while the splash shows, and keeps what it frees for the next picture.
#pragma once

#include <thread>

namespace hosts {

class WarmHeap {
public:
    // Make it before any other thread. It changes how the whole process allocates, so it is not for a
    // library.
    WarmHeap();

    // Call it once the graphics driver is loaded: mapping its libraries would have to wait for this.
    void startWarming();

private:
    bool keepsFreedMemory_;
    std::jthread warming_;
};

}  // namespace hosts
