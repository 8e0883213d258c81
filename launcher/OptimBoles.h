#pragma once
// The calibration window: animates an invisible swarm of circles ten ticks at
// a time and adds ten circles after every batch that ran fast enough; the
// count reached goes to the particle count file for the simulator.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Numeric.h"
#include "launcher/Swarm.h"
#include "toolkit/Controls.h"
#include "toolkit/Files.h"

namespace quilmara {

// The count file's text: the threshold and the count, each in the short
// number form with a sign position, each line ended by CR LF.
std::string CountFileText(float tickTimeLimit, sim::i16 count);
// A number as the file holds it: a blank before a value of zero or more and no
// zero before the decimal point (0.07 gives " .07", 250 gives " 250").
std::string ShortNumberText(float v);
// Writes the count file whole or not at all; false when it cannot be
// written, and then error, if given, holds the system's error number.
bool WriteCountFile(const std::string& path, float tickTimeLimit, sim::i16 count,
                    int* error = nullptr);

class Optim_Boles : public tk::Form {
  public:
    Optim_Boles();

    void load();
    // (Re)places the first nCircles circles and starts a new batch.
    void SetUpCircles();
    // Collision response of circle p with every circle after it.
    void CollideCircle(sim::i16 p);
    void tick();

    tk::PictureBox* Caja = nullptr;
    tk::ControlArray<tk::Shape> Cercle;
    tk::Label* lblOptim = nullptr;
    tk::Label* lblPunts = nullptr;
    // How far the measurement is: the particles of the batch being timed out
    // of the most it can reach, as a bar (read as a progress bar's value),
    // and about how long is left at the pace of the batches so far.
    tk::Label* lblCompte = nullptr;
    tk::PictureBox* picBarra = nullptr;
    tk::Shape* shpBarra = nullptr;
    tk::Label* lblQueda = nullptr;
    tk::Timer tmrRelloOptim{"tmrRelloOptim"};

    Swarm swarm;
    float circleDiameter = 256;
    float tickTimeLimit = 0;
    sim::i16 nCircles = 50;
    sim::i16 totalCircles = 400;
    sim::i16 batchTicks = 0;
    float batchStart = 0;  // seconds on the monotonic clock
    float loadStart = 0;   // when the measurement started, for the time left

    std::string countFile;
    // The count file as this launcher wrote it; unknown until it has.
    tk::FileIdentity written;
    // Shows the title window once the count is written; set by the program.
    std::function<void()> showModels;

  private:
    // "Calibrant: %1 de %2 partícules" and the time left, in the interface's language.
    std::string countFormat_, secondsLeft_, oneSecondLeft_;
    static float clockSeconds();
    void showCount();
    // Writes the count reached; when it cannot, no older count stays in its
    // place and the user is told.
    void SaveCount();
    void moveCircle(sim::i16 i);
    std::vector<std::unique_ptr<tk::Control>> store_;
};

}  // namespace quilmara
