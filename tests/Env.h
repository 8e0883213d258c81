#pragma once
// A virtual clock, a fixed-seed generator and a recording desktop for a test.
#include "toolkit/Services.h"
#include "toolkit/VirtualTimers.h"

struct TestEnv {
    tk::VirtualClock clock;
    tk::SeededRandom random{12345, true};
    tk::RecordingDesktop desktop;
    tk::VirtualTimers timers{clock};
    tk::Services saved = tk::services();
    TestEnv() {
        tk::services().clock = &clock;
        tk::services().random = &random;
        tk::services().desktop = &desktop;
    }
    ~TestEnv() { tk::services() = saved; }
};
