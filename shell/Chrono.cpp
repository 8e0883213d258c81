#include "shell/Chrono.h"

#include <cmath>
#include <initializer_list>

#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

namespace {

// Seconds on the monotonic clock: a count that passes midnight goes on.
float Now() {
    return float(double(tk::clock().monotonicMs()) / 1000.0);
}

std::string Text(float v) {
    return Reaccions::numberText(long(v));
}

void ShowZeros(Reaccions& f) {
    for (tk::Label* l : {f.lblMinuts, f.lblSegons, f.lblCent}) l->setCaption("0");
}

}  // namespace

void ChronoShow(Reaccions& f) {
    f.picCrono->visible = true;
}

void ChronoStartStop(Reaccions& f) {
    if (f.Crono.enabled()) {
        f.Crono.setEnabled(false);
        return;
    }
    f.cronoNextTick = 0;
    f.cronoSeconds = 0;
    f.cronoMinutes = 0;
    f.cronoStart = Now();
    ShowZeros(f);
    f.Crono.setEnabled(true);
    f.cronoHundredths = 1;
}

void ChronoTick(Reaccions& f) {
    auto elapsed = [&f] { return f.cronoNow - f.cronoStart; };
    f.cronoNow = Now();
    float p = 0;
    // The hundredths, at most once a tick on a 0.1 s grid of elapsed time.
    if (elapsed() >= f.cronoNextTick) {
        p = f.cronoHundredths;
        f.cronoNextTick += 0.1f;
        const float e = elapsed();
        f.cronoHundredths = std::floor(100.0f * e - 100.0f * std::floor(e));
        f.lblCent->setCaption(Text(f.cronoHundredths));
    }
    // While the seconds show 59 the minutes follow every tick, so they are up
    // to date in the tick that completes the minute; after an hour, from zero.
    if (f.cronoSeconds == 59) {
        f.cronoMinutes = std::floor(elapsed() / 60.0f);
        if (f.cronoMinutes == 60) {
            f.cronoNextTick = 0;
            f.cronoSeconds = 0;
            f.cronoMinutes = 0;
            f.cronoStart = Now();
            f.cronoNow = f.cronoStart;
        }
        f.lblMinuts->setCaption(Text(f.cronoMinutes));
    }
    // The hundredths wrapped past a whole second.
    if (f.cronoHundredths < p) {
        f.cronoSeconds = std::floor(elapsed()) - 60 * f.cronoMinutes;
        f.lblSegons->setCaption(Text(f.cronoSeconds));
    }
}

void ChronoClose(Reaccions& f) {
    f.picCrono->visible = false;
    f.Crono.setEnabled(false);
    ShowZeros(f);
}

}  // namespace shell
