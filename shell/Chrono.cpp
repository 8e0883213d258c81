#include "shell/Chrono.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "shell/Translate.h"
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

// The start button shows what a click on it does next.
void ShowButton(Reaccions& f) {
    const bool counting = f.Crono.enabled();
    f.cmdIniciCrono->icon = counting ? tk::ButtonIcon::Stop : tk::ButtonIcon::Play;
    f.cmdIniciCrono->accessibleName = counting
                                          ? translate("shell::Chrono", "Aturar el cronòmetre")
                                          : translate("shell::Chrono", "Iniciar el cronòmetre");
}

void StartFromZero(Reaccions& f) {
    f.cronoNextTick = 0;
    f.cronoSeconds = 0;
    f.cronoMinutes = 0;
    f.cronoStart = Now();
    ShowZeros(f);
    f.Crono.setEnabled(true);
    f.cronoHundredths = 1;
}

}  // namespace

void ChronoShow(Reaccions& f) {
    f.picCrono->visible = true;
}

void ChronoStartStop(Reaccions& f) {
    if (f.Crono.enabled())
        f.Crono.setEnabled(false);
    else
        StartFromZero(f);
    ShowButton(f);
}

void ChronoRestart(Reaccions& f) {
    if (f.Crono.enabled())
        StartFromZero(f);
    else
        ShowZeros(f);
}

std::string ChronoSpoken(const Reaccions& f) {
    auto number = [](const std::string& caption) {
        const size_t a = caption.find_first_not_of(' ');
        return a == std::string::npos ? std::string("0") : caption.substr(a);
    };
    const std::string m = number(f.lblMinuts->caption), s = number(f.lblSegons->caption);
    std::string cent = number(f.lblCent->caption);
    if (cent.size() < 2) cent.insert(0, 2 - cent.size(), '0');
    // The display refreshes every tenth of a second: "3,4", not "3,40".
    if (cent.back() == '0') cent.pop_back();
    std::string out =
        m == "1"
            ? Fill(translate("shell::Chrono", "Cronòmetre: %1 minut %2,%3 segons"), {m, s, cent})
            : Fill(translate("shell::Chrono", "Cronòmetre: %1 minuts %2,%3 segons"), {m, s, cent});
    if (!f.Crono.enabled()) out += translate("shell::Chrono", ", aturat");
    return out;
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
    ShowButton(f);
}

}  // namespace shell
