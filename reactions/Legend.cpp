#include "reactions/Legend.h"

#include <string>

#include "reactions/Catalogue.h"
#include "reactions/PopulationFrame.h"
#include "toolkit/Formulas.h"
#include "toolkit/Language.h"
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
        // A screen reader reads the species once, charge included, from its
        // symbol, as a student says it ("S O 4, dues menys").
        first.accessibleName =
            tk::translate("reactions::Legend", "Llegenda: ") +
            tk::spokenSpecies(pieceText(symbol), charge ? pieceText(charge) : "");
        if (!charge) return;
        tk::PictureBox& second = picture(charge);
        second.accessibleName.clear();
        second.left = first.left + first.width;
        second.top = circle.top - 10 * u_;
    }

  private:
    // What the picture "RI_<number>" shows, as text.
    static const char* pieceText(const char* number) {
        static const std::pair<const char*, const char*> pieces[] = {
            {"08", "+"},   {"09", "2+"},  {"11", "-"},  {"12", "2-"}, {"30", "H"},  {"32", "Na"},
            {"40", "Ba"},  {"43", "Fe"},  {"44", "Cu"}, {"45", "Ag"}, {"46", "Zn"}, {"47", "Hg"},
            {"62", "NO3"}, {"64", "SO4"}, {"66", "Cl"}, {"68", "I"},  {"69", "O"},  {"70", "N"},
        };
        for (const auto& [n, text] : pieces)
            if (std::string(n) == number) return text;
        return number;
    }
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

tk::Rgb fillOf(const window::Reaccions& f, LegendSlot::Fill fill) {
    const sim::SimulationState& s = f.sim;
    switch (fill) {
        case LegendSlot::Fill::Plate:
            return kPlateFill;
        case LegendSlot::Fill::Orange:
            return s.colorOrange;
        case LegendSlot::Fill::Blue:
            return s.colorBlue;
        case LegendSlot::Fill::Sky:
            return s.colorSky;
        case LegendSlot::Fill::Pink:
            return s.colorPink;
        case LegendSlot::Fill::Copper:
            return tk::Rgb(255, 210, 220);
        case LegendSlot::Fill::Background:
            break;
    }
    return f.Caja->backColor;
}

}  // namespace

void ShowSpeciesLegend(window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    const float scale = s.screenScale;
    const float lefts[5] = {2000, 3500, 5000, 6500, 8000};
    for (int n = 1; n <= 5; ++n) {
        f.CercleAux[n].left = scale * lefts[n - 1];
        f.CercleAux[n].top = scale * 9500;
    }

    const Reaction* r = Find(s.reactionCode);
    if (!r) return;
    const double d0 = s.baseDiameter;
    const float radius[4] = {s.atoms[AtomKind::A].radius[0], s.atoms[AtomKind::B].radius[0],
                             s.atoms[AtomKind::C].radius[0], s.atoms[AtomKind::D].radius[0]};
    LegendWriter key(f);
    for (int n = 1; n <= r->legendSlots; ++n) {
        const LegendSlot& slot = r->legend[n - 1];
        const float diameter =
            slot.diameter > 0 ? float(d0 * slot.diameter) : 2 * radius[int(slot.atom)];
        key.slot(n, fillOf(f, slot.fill), slot.plateBorder ? kPlateBorder : s.colorBorder, diameter,
                 slot.symbol, slot.charge);
    }
    // On the small screen the first two slots move left to leave room for the others.
    if (r->legendNarrow && scale < 1) {
        const float shift = 50 * s.layoutUnit;
        for (int n = 1; n <= 2; ++n) f.CercleAux[n].left -= shift;
        for (int i = 1; i <= 4; ++i) f.picIo[i].left -= shift;
    }
}

}  // namespace reactions
