#pragma once
// The simulator's main window without a display, on a virtual clock and a
// fixed-seed generator, with a reaction chosen from its menu item.
#include <memory>
#include <string>

#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace bench {

// The services a headless run needs, in force while the object lives.
struct Services {
    tk::VirtualClock clock;
    tk::SeededRandom random{12345, true};
    tk::RecordingDesktop desktop;
    tk::Services saved = tk::services();
    Services() { tk::services() = {&clock, &random, &desktop}; }
    ~Services() { tk::services() = saved; }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
};

// The menu item of a reaction code, or null for an unknown code.
inline tk::MenuItem* ReactionItem(window::Reaccions& f, const std::string& code) {
    auto& m = f.menu;
    if (code == "FeO") return m.SintFeO;
    if (code == "NH3") return m.SintNH3;
    if (code == "HI") return m.DescomHI;
    if (code == "HgO") return m.DescomHgO;
    if (code == "FeCuSO4") return m.DesplaFeCuSO4;
    if (code == "ZnHCl") return m.DesplaZnHCl;
    if (code == "NaClAgNO3") return m.DDesplaNaClAgNO3;
    if (code == "Na2SO4BaNO32") return m.DDesplaNa2SO4BaNO32;
    return nullptr;
}

// The main window loaded on the standard screen with a calibrated grid side
// (9 gives 81 particles, 20 gives 400).
inline std::unique_ptr<window::Reaccions> LoadMainWindow(int16_t side) {
    auto f = std::make_unique<window::Reaccions>();
    shell::WireMainWindow(*f);
    window::StartUpResult profile;
    profile.nSide = side;
    profile.nCalibrated = int16_t(side * side);
    f->load(profile);
    return f;
}

// Chooses a reaction through its menu, as a click would (from the initial
// situation, so any family menu is enabled).
inline void ChooseReaction(window::Reaccions& f, const std::string& code) {
    f.menu.AccionsInici->onClick();
    ReactionItem(f, code)->onClick();
}

constexpr const char* kReactions[8] = {"FeO",     "NH3",   "HI",        "HgO",
                                       "FeCuSO4", "ZnHCl", "NaClAgNO3", "Na2SO4BaNO32"};

}  // namespace bench
