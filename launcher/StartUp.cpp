/*
 * Sorts the width of the maximised start-up window into one of three screen profiles, kept in two
 * globals, then opens the calibration window and unloads itself, all on a single timer tick.
 */
#include "launcher/StartUp.h"

namespace quilmara {

float screenScale = 1;
sim::i16 screenNonStandard = sim::False;

void SetScreenProfile(float w) {
    // Starting from standard lets a width of 14000 to 16000 clear an earlier profile.
    screenScale = 1;
    screenNonStandard = sim::False;
    if (w > 16000) {
        screenScale = 1.125f;
        screenNonStandard = sim::True;
    }
    if (w < 14000) {
        screenScale = 0.78125f;
        screenNonStandard = sim::True;
    }
}

ControlPantalla::ControlPantalla() : tk::Form("ControlPantalla") {
    windowState = tk::WindowState::Maximized;
    borderStyle = tk::BorderStyle::None;
    backColor = tk::Rgb(192, 192, 255);
    viewWidth = 1000;
    viewHeight = 1000;
    // One tick, once the maximised window has its size.
    Timer1.setInterval(1);
    Timer1.setEnabled(true);
    Timer1.onTick = [this] { tick(); };
    timers = {&Timer1};
}

void ControlPantalla::tick() {
    SetScreenProfile(width);
    Timer1.setEnabled(false);
    if (showCalibration) showCalibration();
    unload();
}

}  // namespace quilmara
