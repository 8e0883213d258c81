#pragma once
// The main window loaded headless on a screen profile and a particle count,
// with a virtual clock and a fixed seed.
#include <cmath>

#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "window/Reaccions.h"

struct LoadedWindow {
    TestEnv env;
    window::Reaccions f;
    sim::SimulationState& s = f.sim;

    explicit LoadedWindow(float scale = 1, int count = 81) {
        shell::WireMainWindow(f);
        window::StartUpResult p;
        p.screenScale = scale;
        p.screenNonStandard = scale == 1 ? 0 : -1;
        p.nSide = int16_t(std::lround(std::sqrt(count)));
        p.nCalibrated = int16_t(count);
        f.load(p);
    }
    std::string text(int box) const { return f.txt[box]->text; }
};
