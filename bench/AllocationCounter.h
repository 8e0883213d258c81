#pragma once
// Counts the heap allocations that go through the global operator new while
// counting is switched on (this program replaces operator new to do so).
#include <cstdint>

namespace bench {

struct AllocationCount {
    static void start();
    // Stops counting; the allocations counted since start().
    static int64_t stop();
};

}  // namespace bench
