#pragma once
// Runs the timers of the window model on Qt's event loop.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "toolkit/Controls.h"

namespace tk {

class TimerDriver : public QObject {
  public:
    // afterTick runs after every timeout, once however many ticks it ran
    // (the views repaint there).
    explicit TimerDriver(std::function<void()> afterTick) : afterTick_(std::move(afterTick)) {}
    void drive(Timer& t);

  private:
    void apply(Timer& t, QTimer& q);
    std::function<void()> afterTick_;
    std::vector<std::pair<Timer*, QTimer*>> timers_;
};

}  // namespace tk
