#include "launcher/Quilmara.h"

namespace quilmara {

Quilmara::Quilmara(const std::string& countFile) {
    optim.countFile = countFile;
    models.countFile = countFile;
    models.written = &optim.written;
    startUp.showCalibration = [this] {
        optim.load();
        optim.show();
    };
    optim.showModels = [this] {
        models.load();
        models.show();
    };
    // Closing the calibration by the window manager ends the launcher as "Sortir" does.
    optim.onUnload = [this] { models.Leave(); };
}

std::vector<tk::Timer*> Quilmara::timers() {
    return {&startUp.Timer1, &optim.tmrRelloOptim, &models.tmrRellotge};
}

}  // namespace quilmara
