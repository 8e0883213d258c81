#pragma once
// The title window: a clickable title that starts the simulator, two
// information pictures from the menu bar, an exit label and a small animation
// of coloured balls moving in perspective.
#include <memory>
#include <string>
#include <vector>

#include "engine/Numeric.h"
#include "launcher/Swarm.h"
#include "toolkit/Controls.h"
#include "toolkit/Files.h"

namespace quilmara {

// Files the window loads and starts, relative to the working folder.
namespace paths {
inline const std::string Simulator = "Arxius_models/Brenova";
inline const std::string Texture = "Arxius_models/Fons_aigua.jpg";
inline const std::string TitlePointer = "Arxius_models/Punter_titol.png";
// Information pictures of a profile: "" standard, "1152" large, "800" small.
std::string Sobre(const std::string& variant);
std::string Recomana(const std::string& variant);
}  // namespace paths

class Models : public tk::Form {
  public:
    Models();

    void load();
    void ScaleLauncherLayout();
    void SetUpBalls();
    void CollideBall(sim::i16 p);
    void tick();
    // Orders overlapping balls so that the nearer one lies in front.
    void SortBallDepths();
    void StartSimulator();
    void ClearHighlights();
    void DeleteCountFile();
    // "Sortir", "Fi " and closing the window: the count file goes, the program ends.
    void Leave();

    // Mouse moves the view reports over the animation and over the background.
    void CajaMouseMove();
    void BackgroundMouseMove();

    // The background texture at the window's top-left corner, behind everything;
    // the labels and bars lie on it, at the window's own coordinates.
    tk::PictureBox* picFons = nullptr;
    tk::Shape* shpEstats = nullptr;
    tk::Shape* shpMescles = nullptr;
    tk::Shape* shpReac = nullptr;
    tk::ControlArray<tk::Label> lblTitol;
    tk::Label* lblSubtitol = nullptr;
    tk::Label* lblFi = nullptr;
    tk::PictureBox* Caja = nullptr;
    tk::ControlArray<tk::Shape> Cercle;
    tk::PictureBox* picSobre = nullptr;
    tk::PictureBox* picRecom = nullptr;
    tk::Button* cmdSobre = nullptr;
    tk::Button* cmdRecom = nullptr;
    tk::Timer tmrRellotge{"tmrRellotge"};

    struct Menus {
        tk::MenuItem *Opcions, *OpcionsMinim, *OpcionsSortir, *ModelP, *FinRecom, *mnuAutor;
    } menu{};

    Swarm swarm;
    Swarm::Cells size{"size"};  // apparent size of each ball
    sim::i16 nBalls = 100;

    std::string countFile;
    // The count file as the calibration wrote it: only that file is deleted,
    // never one another launcher wrote in its place since.
    const tk::FileIdentity* written = nullptr;

  private:
    void buildControls();
    void buildMenus();
    void moveBall(sim::i16 i);
    std::vector<std::unique_ptr<tk::Control>> store_;
};

}  // namespace quilmara
