/*
 * Mirrors a window model's timers onto QTimers, chaining into their changed callbacks so that
 * enabling, disabling or a new interval takes effect at once.
 */
#include "toolkit/qt/TimerDriver.h"

namespace tk {

void TimerDriver::drive(Timer& t) {
    auto* q = new QTimer(this);
    q->setTimerType(Qt::PreciseTimer);
    timers_.emplace_back(&t, q);
    QObject::connect(q, &QTimer::timeout, this, [this, &t] {
        if (!t.enabled()) return;
        t.timeout();
        if (afterTick_) afterTick_();
    });
    auto previous = t.changed;
    t.changed = [this, q, previous](Timer& timer) {
        apply(timer, *q);
        if (previous) previous(timer);
    };
    apply(t, *q);
}

void TimerDriver::apply(Timer& t, QTimer& q) {
    if (t.enabled() && t.interval() > 0) {
        // An unchanged interval leaves a running timer alone, since start would begin its period
        // again.
        if (!q.isActive() || q.interval() != t.interval()) q.start(t.interval());
    } else {
        q.stop();
    }
}

}  // namespace tk
