#include "window/Recorder.h"

#include <algorithm>

namespace sim {

Recorder::Recorder()
    : tick_(size_t(kTickCapacity) + 1), ms_(size_t(kTickCapacity) + 1), log_(kChangeCapacity) {}

void Recorder::start(int values, const int16_t* first) {
    values_ = std::clamp(values, 0, kMaxValues);
    kept_ = 0;
    pending_ = false;
    ticks_ = 0;
    stride_ = 1;
    lastMs_ = 0;
    ++run_;
    elapsedMs_ = 0;
    stopped_ = false;
    log_[0] = Change{};
    std::copy(first, first + values_, log_[0].values);
    changes_ = 1;
}

void Recorder::tick(const int16_t* counts, int64_t intervalMs) {
    if (stopped_) return;
    const uint32_t beforeMs = lastMs_;
    elapsedMs_ += std::max<int64_t>(intervalMs, 0);
    ++ticks_;
    lastMs_ = uint32_t(std::max<int64_t>(elapsedMs_, 0));
    keep(ticks_, lastMs_);

    const Change& last = log_[size_t(changes_ - 1)];
    if (!std::equal(counts, counts + values_, last.values)) {
        // Every change uses up particles, so the log never fills in a real
        // run; were it full, its last entry would take the newest counts.
        Change& c = log_[size_t(changes_ < kChangeCapacity ? changes_++ : changes_ - 1)];
        c.tick = ticks_;
        c.ms = lastMs_;
        c.beforeMs = beforeMs;
        std::copy(counts, counts + values_, c.values);
    }
}

void Recorder::keep(uint32_t tick, uint32_t ms) {
    // A tick off the stride takes the spare slot after the kept ones, until
    // the next tick replaces it.
    tick_[size_t(kept_)] = tick;
    ms_[size_t(kept_)] = ms;
    pending_ = (tick - 1) % stride_ != 0;
    if (pending_) return;
    if (++kept_ == kTickCapacity) thin();
}

void Recorder::thin() {
    // Keep ticks 1, 1 + 2s, 1 + 4s, ...: every second kept one.
    const uint32_t lastTick = tick_[size_t(kept_ - 1)], lastMs = ms_[size_t(kept_ - 1)];
    int n = 0;
    for (int i = 0; i < kept_; i += 2, ++n) {
        tick_[size_t(n)] = tick_[size_t(i)];
        ms_[size_t(n)] = ms_[size_t(i)];
    }
    kept_ = n;
    stride_ *= 2;
    // The latest tick stays as the last row.
    tick_[size_t(kept_)] = lastTick;
    ms_[size_t(kept_)] = lastMs;
    pending_ = (lastTick - 1) % stride_ != 0;
}

}  // namespace sim
