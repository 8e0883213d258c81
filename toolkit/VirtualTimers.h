#pragma once
// Fires the timers of the programs on a virtual clock, in time order: the
// headless probe and the tests drive time with it.
#include <cstdint>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Services.h"

namespace tk {

class VirtualTimers {
  public:
    explicit VirtualTimers(VirtualClock& clock) : clock_(clock) {}
    // Starts following a timer (its current state counts from now).
    void watch(Timer& t);
    // Moves the clock forward by ms, firing every enabled timer when due.
    void advance(int64_t ms);
    // Moves the clock forward by ms firing nothing, as a busy machine does:
    // a timer that fell due meanwhile fires once at the next advance, late,
    // and then keeps its own beat again.
    void stall(int64_t ms) { clock_.nowMs += ms; }

  private:
    struct Entry {
        Timer* timer;
        int64_t due;
    };
    void rescheduled(Timer& t);
    VirtualClock& clock_;
    std::vector<Entry> entries_;
};

}  // namespace tk
