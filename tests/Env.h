#pragma once
// A virtual clock, a fixed-seed generator and a recording desktop for a test;
// environment variables set or unset for the life of an object.
#include <QByteArray>
#include <QtGlobal>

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

// Sets an environment variable (or, without a value, unsets it) for the life
// of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    explicit ScopedEnv(const char* name)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qunsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};
