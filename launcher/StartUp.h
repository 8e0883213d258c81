#pragma once
// The launcher's start-up window and its screen profile, derived from the
// outer width of the maximised window as the simulator derives its own.
#include <functional>

#include "engine/Numeric.h"
#include "toolkit/Controls.h"

namespace quilmara {

// The launcher's screen profile, read by the title window's layout.
extern float screenScale;
extern sim::i16 screenNonStandard;

// Sets the profile from an outer width in twips: standard from 14000 to 16000
// inclusive, large (1.125) above, small (0.78125) below.
void SetScreenProfile(float outerWidthTwips);

class ControlPantalla : public tk::Form {
  public:
    ControlPantalla();
    tk::Timer Timer1{"Timer1"};
    // Shows the calibration window; set by the program.
    std::function<void()> showCalibration;
    void tick();
};

}  // namespace quilmara
