#pragma once
// Keeps the animation to the clock: a timeout runs one tick for every
// interval that has passed since the last tick run, so that over any second
// the simulation does 1000 / interval ticks however long painting takes. A
// timeout runs at most kBatchMs of simulated time; what is owed beyond that
// is dropped, not kept, so a machine that cannot keep up slows down
// smoothly. It also tells when ticks have been dropped for over a second,
// and how many ticks a second were run then.
#include <cstdint>

namespace sim {

class Pacer {
  public:
    static constexpr int kBatchMs = 50;     // simulated time one timeout may run
    static constexpr int kBehindMs = 1000;  // dropping this long is falling behind
    static constexpr int64_t kSlackMs = 2;  // how early a timeout may come

    // The ticks a timeout at nowMs runs for a timer of intervalMs whose
    // starts() are `starts`. The first timeout after the timer started, or
    // after its interval changed, runs one tick and counts from then on.
    int due(int64_t nowMs, int intervalMs, uint32_t starts);

    // Ticks have been dropped for more than kBehindMs, and timeouts have not
    // yet run kBehindMs without dropping any.
    bool behind() const { return behind_; }
    // The ticks run per second over the last whole second measured.
    int ticksPerSecond() const { return rate_; }
    // Ticks dropped since the timer last started.
    int64_t dropped() const { return dropped_; }
    // The most ticks one timeout runs at intervalMs.
    static int cap(int intervalMs) { return intervalMs >= kBatchMs ? 1 : kBatchMs / intervalMs; }

  private:
    void restart(int64_t nowMs, int intervalMs, uint32_t starts);

    bool started_ = false;
    uint32_t starts_ = 0;
    int interval_ = 1;
    int64_t lastMs_ = 0;  // the time up to which ticks are run or dropped
    int64_t dropped_ = 0;
    int64_t windowMs_ = 0;  // where the second being measured began
    int windowTicks_ = 0;
    int rate_ = 0;
    int64_t dropFromMs_ = -1, lastDropMs_ = 0;  // the current stretch of drops
    bool behind_ = false;
};

}  // namespace sim
