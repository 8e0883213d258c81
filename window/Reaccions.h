#pragma once
// The simulator's main window: every control, the menu bar, the timers, the
// simulation state and the form fields that the drawing, set-up and engine
// routines share. Plain state: it runs without a display. It knows nothing of
// the layers that use it: what it needs from them (the set-up of the initial
// situation, the menu commands) is a callback wired by the program.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "window/SimulationState.h"

namespace window {

// Screen profile and calibrated count handed over by the start-up window.
struct StartUpResult {
    float screenScale = 1;
    int16_t screenNonStandard = 0;
    int16_t nSide = 9;
    int16_t nCalibrated = 81;
};

class Reaccions : public tk::Form {
  public:
    Reaccions();
    ~Reaccions() override;

    // The screen the layout is written for, in twips of the standard profile.
    static constexpr float ScreenWidth = 15360, ScreenHeight = 11300;

    // Load of the window (after the single-instance check has let it through);
    // it ends in the initial situation.
    void load(const StartUpResult& profile);
    // Sets up the initial situation of a run; wired by the program to the
    // reaction set-up, and called by load.
    std::function<void()> initialSituation;
    void LayoutStandard();
    void LayoutForScreen();

    // Every control of the window, array members included, for lookups and dumps.
    void forEachControl(const std::function<void(tk::Control&)>& f);

    sim::SimulationState sim;

    // Controls (names as the window's own).
    tk::PictureBox* Caja = nullptr;
    tk::ControlArray<tk::Shape> AtomA, AtomB, AtomC, AtomD, shpCara, CercleAux;
    // The atoms' shape arrays by kind: atomShapes(AtomKind::A) is AtomA.
    tk::ControlArray<tk::Shape>& atomShapes(sim::AtomKind k) { return *atomShapes_[int(k)]; }
    const tk::ControlArray<tk::Shape>& atomShapes(sim::AtomKind k) const {
        return *atomShapes_[int(k)];
    }
    tk::ControlArray<tk::PictureBox> picIo, picRI;
    tk::ControlArray<tk::Label> lblTipus;
    tk::PictureBox* picBrenova = nullptr;
    tk::PictureBox* picRadis = nullptr;
    tk::PictureBox* picCrono = nullptr;
    tk::Button* cmdIniciCrono = nullptr;
    tk::Button* cmdTancarCrono = nullptr;
    tk::Label* lblTempus = nullptr;
    tk::Label* lblMinSeg = nullptr;
    tk::Label* lblMinuts = nullptr;
    tk::Label* lblSegons = nullptr;
    tk::Label* lblCent = nullptr;
    tk::Label* lblCentTitol = nullptr;
    // The time controls: freeze or resume, one step, restart (as their menu items).
    tk::Button* cmdPausa = nullptr;
    tk::Button* cmdPas = nullptr;
    tk::Button* cmdReiniciar = nullptr;
    // "En pausa" over the container while the picture is frozen.
    tk::PictureBox* picPausa = nullptr;
    tk::Label* lblPausa = nullptr;
    // A line of status under the time controls: what to do for an option to show.
    tk::Label* lblEstat = nullptr;
    // Under it, while ticks are dropped: the machine does not keep the speed set.
    tk::Label* lblRitme = nullptr;
    tk::ScrollBar* VScrollVel = nullptr;
    tk::Label* lblVelocitat = nullptr;
    // The two ends of the speed bar say which way is faster.
    tk::Label* lblVelRapid = nullptr;
    tk::Label* lblVelLent = nullptr;
    tk::Label* lblDS1 = nullptr;
    tk::Label* lblDS2 = nullptr;
    // Under the run's title, the conditions that differ from the default ones.
    tk::Label* lblCondicions = nullptr;
    tk::Label* lblPropietats = nullptr;
    tk::TextBox* txt[5] = {};
    tk::Timer Crono{"Crono"};
    tk::Timer tmrRellotge{"tmrRellotge"};

    // Menu items.
    struct Menus {
        tk::MenuItem *Arxiu, *ArxiuText, *ArxiuInform, *ArxiuInformExem, *ArxiuInformFitxa,
            *ArxiuSortir;
        tk::MenuItem *Accions, *AccionsInici, *AccionsReiniciar, *AccionsCongelar, *AccionsAvancar,
            *AccionsMarcar;
        tk::MenuItem *Eines, *EinesNombre, *EinesNombrePredet, *EinesAugmentar, *EinesDisminuir,
            *EinesDiametre, *EinesDiamPredet, *EinesDiam15, *EinesAfinar, *EinesAfinarMes,
            *EinesAfinarMenys, *EinesCrono, *EinesVel;
        tk::MenuItem* EinesGrafic;
        // The run's conditions: a temperature of kTemperatures, the activation
        // energy and the catalyst (only with the activation energy).
        tk::MenuItem *EinesTemperatura, *EinesTemp[5], *EinesActivacio, *EinesCatalitzador;
        tk::MenuItem* AccionsTrajectories;
        // The family menus; the reactions' items in them are the catalogue's.
        tk::MenuItem *Sintesi, *Descom, *Despla, *DDespla;
        tk::MenuItem *Finestra, *FinPre, *FinTeo, *FinProp, *FinGuia, *FinQuant;
        tk::MenuItem* Ajuda;
    } menu{};

    // The temperatures a run can go at, in kelvin, "ambient" the default.
    static constexpr float kTemperatures[5] = {273, 298, 323, 348, 373};

    // Shows or hides the speed bar with its label and the texts at its ends.
    void showSpeedBar(bool shown);
    // Brings the time controls and the frozen sign in line with the run: shown
    // while a reaction is chosen, under the container as it now lies; the
    // pause button and the sign follow the animation timer.
    void showTimeControls();
    // The speed bar's end labels where the container leaves them room.
    void placeSpeedLabels();

    // Form fields shared by the layout, the container drawing and the shell.
    float layoutHeight = 9700;
    float upperHeight = 0;
    float drawTopInset = 0;
    int16_t markingOn = 0;
    // The traces of the marked particles ("Mostrar trajectòries"): a line of
    // the latest positions of each, drawn in the container, and the particle
    // (atom kind 0..3 for A..D, and member) each line follows.
    static constexpr int kTraces = 64, kTracePoints = 300;
    int16_t tracesOn = 0;
    tk::Trails traces{kTraces, kTracePoints};
    struct TraceOwner {
        int kind = -1, member = -1;
    } traceOwners[kTraces];
    // Chronometer fields.
    float cronoStart = 0, cronoNow = 0, cronoMinutes = 0, cronoSeconds = 0, cronoHundredths = 0,
          cronoNextTick = 0;

    // Text of a counter with its sign position: a blank before a value of zero or more.
    static std::string numberText(long v);

  private:
    void buildControls();
    void buildMenus();
    std::vector<std::unique_ptr<tk::Control>> store_;
    tk::ControlArray<tk::Shape>* const atomShapes_[sim::AtomKinds] = {&AtomA, &AtomB, &AtomC,
                                                                      &AtomD};
};

}  // namespace window
