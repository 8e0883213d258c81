#include "reactions/Legend.h"

#include <string>

#include "reactions/PopulationFrame.h"
#include "window/Reaccions.h"

namespace reactions {

namespace {

// Builds the key slot by slot; the label pictures are taken in order, from picIo(1) on.
class LegendWriter {
  public:
    explicit LegendWriter(window::Reaccions& f) : f_(f), u_(f.sim.layoutUnit) {}

    // Sample circle n in a particle's colours and size, then its symbol and its charge, if any.
    void slot(int n, tk::Rgb fill, tk::Rgb border, float diameter, const char* symbol,
              const char* charge = nullptr) {
        tk::Shape& circle = f_.CercleAux[n];
        circle.fillColor = fill;
        circle.filled = true;
        circle.borderColor = border;
        circle.width = diameter;
        circle.height = diameter;
        circle.borderWidth = 1;
        circle.visible = true;

        tk::PictureBox& first = picture(symbol);
        first.left = circle.left + diameter + 10 * u_;
        first.top = circle.top - 10 * u_;
        if (!charge) return;
        tk::PictureBox& second = picture(charge);
        second.left = first.left + first.width;
        second.top = circle.top - 10 * u_;
    }

  private:
    // The next label box with picture "RI_<number>"; a picture that cannot be read leaves it
    // empty, hidden and without width.
    tk::PictureBox& picture(const char* number) {
        tk::PictureBox& box = f_.picIo[next_++];
        if (box.loadPicture(std::string("Arxius_models/RI_") + number + ".bmp")) {
            box.visible = true;
        } else {
            box.width = 0;
            box.visible = false;
        }
        return box;
    }

    window::Reaccions& f_;
    const float u_;
    int next_ = 1;
};

}  // namespace

void ShowSpeciesLegend(window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    const float scale = s.screenScale;
    const float lefts[5] = {2000, 3500, 5000, 6500, 8000};
    for (int n = 1; n <= 5; ++n) {
        f.CercleAux[n].left = scale * lefts[n - 1];
        f.CercleAux[n].top = scale * 9500;
    }

    const std::string& code = s.reactionCode;
    const double d0 = s.baseDiameter;
    auto times = [d0](double factor) { return float(d0 * factor); };
    const tk::Rgb border = s.colorBorder;
    LegendWriter key(f);

    if (code == "FeO" || code == "HgO") {
        const bool iron = code == "FeO";
        const char* metal = iron ? "43" : "47";
        key.slot(1, kPlateFill, border, times(iron ? 1.16 : 1.44), metal);
        key.slot(2, s.colorOrange, border, times(iron ? 0.83 : 1.1), metal, "09");
        key.slot(3, s.colorBlue, border, times(0.74), "69");
        key.slot(4, s.colorSky, border, times(1.4), "69", "12");
    } else if (code == "NH3" || code == "HI") {
        key.slot(1, s.colorSky, border, 2 * s.radiusA[0], code == "NH3" ? "70" : "68");
        key.slot(2, s.colorOrange, border, 2 * s.radiusB[0], "30");
    } else if (code == "FeCuSO4") {
        key.slot(1, kPlateFill, kPlateBorder, times(1.16), "43");
        key.slot(2, s.colorPink, border, times(0.83), "43", "09");
        key.slot(3, s.colorOrange, border, times(0.96), "44", "09");
        key.slot(4, tk::Rgb(255, 210, 220), border, times(1.17), "44");
        key.slot(5, s.colorSky, border, times(2.15), "64", "12");
    } else if (code == "ZnHCl") {
        key.slot(1, kPlateFill, kPlateBorder, times(1.25), "46");
        key.slot(2, s.colorPink, border, times(0.74), "46", "09");
        key.slot(3, s.colorOrange, border, times(0.37), "30", "08");
        // The hydrogen atom is a ring: filled with the container's own background.
        key.slot(4, f.Caja->backColor, border, times(0.37), "30");
        key.slot(5, s.colorSky, border, times(1.81), "66", "11");
    } else if (code == "NaClAgNO3" || code == "Na2SO4BaNO32") {
        const bool chloride = code == "NaClAgNO3";
        key.slot(1, s.colorOrange, border, 2 * s.radiusA[0], "32", "08");
        key.slot(2, s.colorSky, border, 2 * s.radiusB[0], chloride ? "66" : "64",
                 chloride ? "11" : "12");
        // On the small screen the first two slots move left to leave room for the others.
        if (scale < 1) {
            const float shift = 50 * s.layoutUnit;
            for (int n = 1; n <= 2; ++n) f.CercleAux[n].left -= shift;
            for (int i = 1; i <= 4; ++i) f.picIo[i].left -= shift;
        }
        key.slot(3, s.colorPink, border, 2 * s.radiusC[0], chloride ? "45" : "40",
                 chloride ? "08" : "09");
        key.slot(4, s.colorBlue, border, 2 * s.radiusD[0], "62", "11");
    }
}

}  // namespace reactions
