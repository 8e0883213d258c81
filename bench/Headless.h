#pragma once
// The simulator's main window without a display, on a virtual clock and a
// fixed-seed generator, with a reaction chosen from its menu item.
#include <memory>
#include <string>
#include <vector>

#include "reactions/Catalogue.h"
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
    return reactions::MenuItemOf(f, code);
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

// The same at the hottest temperature with the activation energy: the
// fastest bodies, the look-ahead of their meetings and the walls' new speeds.
inline void ChooseReactionHottest(window::Reaccions& f, const std::string& code) {
    ChooseReaction(f, code);
    f.menu.EinesTemp[4]->onClick();
    f.menu.EinesActivacio->onClick();
}

// Every reaction's code, in the catalogue's order.
inline const std::vector<const char*>& ReactionCodes() {
    static const std::vector<const char*> codes = [] {
        std::vector<const char*> out;
        for (const reactions::Reaction& r : reactions::Catalogue()) out.push_back(r.code);
        return out;
    }();
    return codes;
}

}  // namespace bench
