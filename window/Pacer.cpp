#include "window/Pacer.h"

#include <algorithm>

namespace sim {

void Pacer::restart(int64_t nowMs, int intervalMs, uint32_t starts) {
    started_ = true;
    starts_ = starts;
    interval_ = std::max(1, intervalMs);
    lastMs_ = nowMs;
    dropped_ = 0;
    windowMs_ = nowMs;
    windowTicks_ = 0;
    rate_ = 0;
    dropFromMs_ = -1;
    behind_ = false;
}

int Pacer::due(int64_t nowMs, int intervalMs, uint32_t starts) {
    int ran = 1;
    int64_t owed = 1;
    if (!started_ || starts != starts_ || std::max(1, intervalMs) != interval_) {
        restart(nowMs, intervalMs, starts);
    } else {
        // Whole intervals, give or take kSlackMs: a timeout a hair early on
        // the clock's whole milliseconds still runs its tick instead of
        // leaving two for the next one.
        const int64_t slack = std::min<int64_t>(kSlackMs, interval_ / 2);
        owed = std::max<int64_t>(0, (nowMs - lastMs_ + slack) / interval_);
        lastMs_ += owed * interval_;
        ran = int(std::min<int64_t>(owed, cap(interval_)));
    }
    const int64_t dropped = owed - ran;
    dropped_ += dropped;

    windowTicks_ += ran;
    if (dropped > 0) {
        // A timeout that drops ticks was behind all the time since the one
        // before it, however long ago that was: only timeouts that drop
        // nothing for kBehindMs end a stretch, so a machine too slow for a
        // frame a second is behind too.
        if (dropFromMs_ < 0) {
            // Dropping begins: the rate is measured afresh, so it tells the
            // pace while dropping, not the pace before.
            dropFromMs_ = nowMs;
            windowMs_ = nowMs;
            windowTicks_ = 0;
        }
        lastDropMs_ = nowMs;
    } else if (dropFromMs_ >= 0 && nowMs - lastDropMs_ > kBehindMs) {
        dropFromMs_ = -1;
    }
    if (nowMs - windowMs_ >= 1000) {
        rate_ = int((int64_t(windowTicks_) * 1000 + (nowMs - windowMs_) / 2) / (nowMs - windowMs_));
        windowMs_ = nowMs;
        windowTicks_ = 0;
    }
    behind_ = dropFromMs_ >= 0 && lastDropMs_ - dropFromMs_ > kBehindMs;
    return ran;
}

}  // namespace sim
