#pragma once
// The simulator's start-up window: screen profile from the maximised
// window's outer width, and the calibrated particle count.
#include <functional>
#include <string>

#include "toolkit/Controls.h"
#include "window/Reaccions.h"

namespace shell {

using window::StartUpResult;

// Profile of an outer width in twips: standard from 14000 to 16000 inclusive.
StartUpResult ProfileFromWidth(float outerWidthTwips);

// Reads the particle count file by its item rules, from no more than its
// first 64 KiB; any failure gives 9 and 81.
// Counts above 400 are taken as 400.
void ReadParticleCount(const std::string& path, int16_t& nSide, int16_t& nCalibrated);

// The numeric value of a text: its leading number, blanks skipped, 0 if none.
double NumericValue(const std::string& text);

class ControlPantalla : public tk::Form {
  public:
    ControlPantalla();
    tk::Timer Timer1{"Timer1"};
    std::string countFile;
    // Shows the main window with the profile; set by the program.
    std::function<void(const StartUpResult&)> showMain;
    void tick();
};

}  // namespace shell
