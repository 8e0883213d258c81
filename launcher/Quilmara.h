#pragma once
// The launcher's three windows and how each hands over to the next: the
// start-up window derives the screen profile, the calibration writes the
// particle count file, the title window stays until the launcher ends.
#include <string>
#include <vector>

#include "launcher/Models.h"
#include "launcher/OptimBoles.h"
#include "launcher/StartUp.h"

namespace quilmara {

class Quilmara {
  public:
    // countFile: where the particle count is written and, at the end, deleted.
    explicit Quilmara(const std::string& countFile);
    Quilmara(const Quilmara&) = delete;
    Quilmara& operator=(const Quilmara&) = delete;

    ControlPantalla startUp;
    Optim_Boles optim;
    Models models;

    std::vector<tk::Timer*> timers();
    // Shows the start-up window; its first tick goes on from there.
    void start() { startUp.show(); }
};

}  // namespace quilmara
