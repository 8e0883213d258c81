#include "reactions/Legend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

// A working folder whose "Arxius_models" holds the eighteen label pictures, each of its own
// width, for the length of a test.
struct LabelPictures {
    QTemporaryDir dir;
    QString saved = QDir::currentPath();
    LabelPictures() {
        QDir(dir.path()).mkdir("Arxius_models");
        int width = 10;
        for (const char* n : {"08", "09", "11", "12", "30", "32", "40", "43", "44", "45", "46",
                              "47", "62", "64", "66", "68", "69", "70"}) {
            QImage picture(width++, 26, QImage::Format_RGB32);
            picture.fill(Qt::white);
            picture.save(dir.path() + "/Arxius_models/RI_" + n + ".bmp");
        }
        QDir::setCurrent(dir.path());
    }
    ~LabelPictures() { QDir::setCurrent(saved); }
};

// The main window on a profile, with the legend of a reaction whose kinds have these radii.
struct Window : LoadedWindow {
    explicit Window(float scale = 1) : LoadedWindow(scale) {}
    void legend(const char* code, float a = 0, float b = 0, float c = 0, float d = 0) {
        f.sim.reactionCode = code;
        f.sim.atoms[sim::AtomKind::A].radius[0] = a;
        f.sim.atoms[sim::AtomKind::B].radius[0] = b;
        f.sim.atoms[sim::AtomKind::C].radius[0] = c;
        f.sim.atoms[sim::AtomKind::D].radius[0] = d;
        reactions::ShowSpeciesLegend(f);
    }
    std::string picture(int i) const {
        const tk::PictureBox& box = f.picIo[i];
        if (!box.visible) return "-";
        return box.picture.substr(box.picture.find("RI_") + 3, 2);
    }
};

}  // namespace

TEST(Legend, CirclesStandInARowWhateverTheReaction) {
    for (float scale : {1.0f, 0.78125f}) {
        Window w(scale);
        w.legend("");
        const float lefts[] = {2000, 3500, 5000, 6500, 8000};
        for (int n = 1; n <= 5; ++n) {
            EXPECT_FLOAT_EQ(w.f.CercleAux[n].left, scale * lefts[n - 1]);
            EXPECT_FLOAT_EQ(w.f.CercleAux[n].top, scale * 9500);
            EXPECT_FALSE(w.f.CercleAux[n].visible);
        }
        for (int i = 0; i <= 8; ++i) EXPECT_FALSE(w.f.picIo[i].visible);
    }
}

TEST(Legend, TwoSaltsOnTheStandardScreen) {
    LabelPictures pictures;
    Window w;
    w.legend("NaClAgNO3", 68.6f, 126.7f, 88.2f, 131.6f);
    const tk::Shape& first = w.f.CercleAux[1];
    EXPECT_TRUE(first.visible);
    EXPECT_FLOAT_EQ(first.width, 137.2f);
    EXPECT_FLOAT_EQ(first.height, 137.2f);
    EXPECT_EQ(first.fillColor, w.f.sim.colorOrange);
    EXPECT_EQ(first.borderColor, w.f.sim.colorBorder);
    EXPECT_EQ(first.borderWidth, 1);
    EXPECT_FLOAT_EQ(w.f.picIo[1].left, 2237.2f);
    for (int i = 1; i <= 8; ++i) EXPECT_FLOAT_EQ(w.f.picIo[i].top, 9400) << i;
    // Each charge follows its symbol directly.
    for (int i = 2; i <= 8; i += 2)
        EXPECT_FLOAT_EQ(w.f.picIo[i].left, w.f.picIo[i - 1].left + w.f.picIo[i - 1].width) << i;
    EXPECT_FLOAT_EQ(w.f.picIo[5].left, 5000 + 176.4f + 100);
    EXPECT_FLOAT_EQ(w.f.CercleAux[4].width, 263.2f);
    EXPECT_EQ(w.f.CercleAux[3].fillColor, w.f.sim.colorPink);
    EXPECT_EQ(w.f.CercleAux[4].fillColor, w.f.sim.colorBlue);
    EXPECT_FALSE(w.f.CercleAux[5].visible);
}

TEST(Legend, TwoSaltsOnTheSmallScreenMoveTheFirstTwoSlotsLeft) {
    LabelPictures pictures;
    Window w(0.78125f);
    const float d = 0.98f * 140 * 0.78125f;
    w.legend("Na2SO4BaNO32", d / 2, 100, 80, 120);
    EXPECT_FLOAT_EQ(w.f.CercleAux[1].left, 1171.875f);
    EXPECT_FLOAT_EQ(w.f.CercleAux[2].left, 3500 * 0.78125f - 390.625f);
    EXPECT_FLOAT_EQ(w.f.CercleAux[3].left, 3906.25f);
    EXPECT_FLOAT_EQ(w.f.CercleAux[4].left, 5078.125f);
    EXPECT_FLOAT_EQ(w.f.picIo[1].left, 1562.5f + d + 78.125f - 390.625f);
    EXPECT_FLOAT_EQ(w.f.picIo[4].left, w.f.picIo[3].left + w.f.picIo[3].width);
    EXPECT_FLOAT_EQ(w.f.picIo[5].left, 3906.25f + 160 + 78.125f);
    EXPECT_FLOAT_EQ(w.f.picIo[1].top, 9500 * 0.78125f - 78.125f);
}

TEST(Legend, EachFamilyShowsItsOwnSlots) {
    const tk::Rgb plate(200, 210, 220), copper(255, 210, 220), grey(90, 90, 90);
    struct Slot {
        tk::Rgb fill, border;
        float diameter;
    };
    struct Case {
        const char* code;
        std::vector<Slot> circles;
        const char* pictures[8];  // picIo(1)..picIo(8), "-" when hidden
    };
    const sim::SimulationState defaults;
    const tk::Rgb orange = defaults.colorOrange, pink = defaults.colorPink, sky = defaults.colorSky,
                  blue = defaults.colorBlue, border = defaults.colorBorder, ring(1, 2, 3);
    const Case cases[] = {
        {"FeO",
         {{plate, border, 162.4f},
          {orange, border, 116.2f},
          {blue, border, 103.6f},
          {sky, border, 196}},
         {"43", "43", "09", "69", "69", "12", "-", "-"}},
        {"HgO",
         {{plate, border, 201.6f},
          {orange, border, 154},
          {blue, border, 103.6f},
          {sky, border, 196}},
         {"47", "47", "09", "69", "69", "12", "-", "-"}},
        {"NH3",
         {{sky, border, 100}, {orange, border, 50}},
         {"70", "30", "-", "-", "-", "-", "-", "-"}},
        {"HI",
         {{sky, border, 100}, {orange, border, 50}},
         {"68", "30", "-", "-", "-", "-", "-", "-"}},
        {"FeCuSO4",
         {{plate, grey, 162.4f},
          {pink, border, 116.2f},
          {orange, border, 134.4f},
          {copper, border, 163.8f},
          {sky, border, 301}},
         {"43", "43", "09", "44", "09", "44", "64", "12"}},
        {"ZnHCl",
         {{plate, grey, 175},
          {pink, border, 103.6f},
          {orange, border, 51.8f},
          {ring, border, 51.8f},
          {sky, border, 253.4f}},
         {"46", "46", "09", "30", "08", "30", "66", "11"}},
        {"Na2SO4BaNO32",
         {{orange, border, 100}, {sky, border, 50}, {pink, border, 60}, {blue, border, 80}},
         {"32", "08", "64", "12", "40", "09", "62", "11"}},
    };
    LabelPictures pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Window w;
        w.f.Caja->setBackColor(ring);
        reactions::RestoreInitialSituation(w.f);
        w.legend(c.code, 50, 25, 30, 40);
        for (int n = 1; n <= 5; ++n) {
            const tk::Shape& circle = w.f.CercleAux[n];
            const bool used = n <= int(c.circles.size());
            EXPECT_EQ(circle.visible, used) << n;
            if (!used) continue;
            const Slot& slot = c.circles[size_t(n - 1)];
            EXPECT_EQ(circle.fillColor, slot.fill) << n;
            EXPECT_EQ(circle.borderColor, slot.border) << n;
            EXPECT_NEAR(circle.width, slot.diameter, 1e-3) << n;
        }
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(w.picture(i), c.pictures[i - 1]) << i;
    }
}

TEST(Legend, MissingPicturesLeaveTheirBoxesEmpty) {
    QTemporaryDir empty;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(empty.path());
    Window w;
    w.legend("HI", 93.1f, 25.9f);
    QDir::setCurrent(saved);
    EXPECT_TRUE(w.f.CercleAux[1].visible);
    EXPECT_TRUE(w.f.CercleAux[2].visible);
    EXPECT_FALSE(w.f.picIo[1].visible);
    EXPECT_EQ(w.f.picIo[1].picture, "");
    EXPECT_FLOAT_EQ(w.f.picIo[2].left, 3500 + 51.8f + 100);
}
