/*
 * Steps the shared clock from one due time to the next, firing the earliest enabled timer each
 * round, then lands on the target.
 */
#include "toolkit/VirtualTimers.h"

#include <algorithm>

namespace tk {

void VirtualTimers::watch(Timer& t) {
    entries_.push_back({&t, clock_.nowMs + std::max(1, t.interval())});
    auto previous = t.changed;
    // Chains the existing handler, so a change restarts the timer's due time before that handler
    // runs.
    t.changed = [this, previous](Timer& timer) {
        rescheduled(timer);
        if (previous) previous(timer);
    };
}

void VirtualTimers::rescheduled(Timer& t) {
    for (auto& e : entries_)
        if (e.timer == &t) e.due = clock_.nowMs + std::max(1, t.interval());
}

void VirtualTimers::advance(int64_t ms) {
    const int64_t target = clock_.nowMs + ms;
    for (;;) {
        Entry* next = nullptr;
        for (auto& e : entries_)
            if (e.timer->enabled() && e.timer->interval() > 0 && e.due <= target &&
                (!next || e.due < next->due))
                next = &e;
        if (!next) break;
        const int64_t at = std::max(clock_.nowMs, next->due);
        const int64_t step = std::max(1, next->timer->interval());
        clock_.nowMs = at;
        next->due += step;
        // Skips missed beats: due 100, step 50, fired at 230 gives 150, then 250.
        if (next->due <= at) next->due += ((at - next->due) / step + 1) * step;
        // Called last, so a reschedule made by the handler is not overwritten.
        next->timer->timeout();
    }
    clock_.nowMs = target;
}

}  // namespace tk
