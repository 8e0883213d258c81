#pragma once
// The counts of a run, once a tick, with the tick number and the simulated
// time: the sum of the intervals of the ticks run, so frozen time does not
// count, a step counts its interval, and a machine that drops ticks does not
// stretch the data. Storage is set aside once: a tick writes into it and never allocates.
//
// Counts change only at reaction events, and every event uses up particles,
// so a run has at most a few hundred changes however long it lasts. The
// counts are therefore kept as a log of changes, and each tick keeps only
// its number and time: 100 000 ticks take 800 kB. When the ticks fill their
// storage, every second one is dropped and from then on one tick in two is
// kept (then one in four, ...), so the kept ticks stay evenly spaced; the
// latest tick is always kept as the last row.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

class Recorder {
  public:
    static constexpr int kMaxValues = 8;          // counts a tick
    static constexpr int kTickCapacity = 100000;  // ticks kept one by one
    static constexpr int kChangeCapacity = 1024;  // changes of the counts in a run

    // The counts after a tick, or at the run start for tick 0, with the
    // animation time of that tick and of the one before it (where the
    // earlier counts were last seen).
    struct Change {
        uint32_t tick = 0;
        uint32_t ms = 0, beforeMs = 0;
        int16_t values[kMaxValues] = {};
    };

    Recorder();

    // A new run with `values` counts a tick (at most kMaxValues; 0 for no
    // run) and their values at the start.
    void start(int values, const int16_t* first);
    // The run is over (the initial situation): what it recorded stays, to be
    // shown and saved, until the next start; ticks are no longer taken.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // One tick of intervalMs with the counts after it.
    void tick(const int16_t* counts, int64_t intervalMs);

    int values() const { return values_; }
    // Ticks since the run start, and the simulated time of the last one.
    uint32_t ticks() const { return ticks_; }
    uint32_t elapsedMs() const { return lastMs_; }
    // A number that changes with every start, so a reader can tell a new run.
    uint32_t run() const { return run_; }
    // Every kept tick is one in `stride` ticks (1 until the storage first fills).
    uint32_t stride() const { return stride_; }

    // The kept ticks, oldest first: tick number and simulated time.
    int rows() const { return kept_ + (pending_ ? 1 : 0); }
    uint32_t rowTick(int i) const { return tick_[size_t(i)]; }
    uint32_t rowMs(int i) const { return ms_[size_t(i)]; }

    // The changes of the counts, oldest first; change 0 is the run start.
    int changes() const { return changes_; }
    const Change& change(int i) const { return log_[size_t(i)]; }
    const int16_t* first() const { return log_[0].values; }
    const int16_t* latest() const { return log_[size_t(changes_ - 1)].values; }

    // Calls f(tick, ms, counts) for every kept tick, oldest first.
    template <class F>
    void forEachRow(F&& f) const {
        int c = 0;
        for (int i = 0; i < rows(); ++i) {
            const uint32_t t = tick_[size_t(i)];
            while (c + 1 < changes_ && log_[size_t(c + 1)].tick <= t) ++c;
            f(t, ms_[size_t(i)], log_[size_t(c)].values);
        }
    }

    // Calls f(tick, ms, counts) at every multiple of everyMs of animation
    // time from 0 to the latest tick's (everyMs > 0): the moment itself, the
    // last kept tick at or before it (0 before the first) and the counts in
    // force then, from the log of changes, so they are exact however the
    // ticks were thinned.
    template <class F>
    void forEachMoment(uint32_t everyMs, F&& f) const {
        if (values_ == 0 || everyMs == 0) return;
        int i = -1, c = 0;
        for (uint64_t t = 0; t <= lastMs_; t += everyMs) {
            while (i + 1 < rows() && ms_[size_t(i + 1)] <= t) ++i;
            while (c + 1 < changes_ && log_[size_t(c + 1)].ms <= t) ++c;
            const uint32_t tick = i < 0 ? 0 : tick_[size_t(i)];
            f(tick < log_[size_t(c)].tick ? log_[size_t(c)].tick : tick, uint32_t(t),
              log_[size_t(c)].values);
        }
    }

    // Bytes set aside for the storage.
    static constexpr size_t storageBytes() {
        return size_t(kTickCapacity + 1) * 2 * sizeof(uint32_t) +
               size_t(kChangeCapacity) * sizeof(Change);
    }

  private:
    void keep(uint32_t tick, uint32_t ms);
    void thin();

    std::vector<uint32_t> tick_, ms_;
    std::vector<Change> log_;
    int values_ = 0;
    int kept_ = 0;
    bool pending_ = false;
    int changes_ = 1;
    uint32_t ticks_ = 0, stride_ = 1, run_ = 0, lastMs_ = 0;
    int64_t elapsedMs_ = 0;
    bool stopped_ = false;
};

}  // namespace sim
