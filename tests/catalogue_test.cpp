/*
 * Checks how choosing a reaction reshapes the main window and how the initial situation restores
 * it. The fixture builds a wired and loaded window, and the tests select reactions either through
 * ReactionCommand or through the menu item's own onClick, then read the result from the window's
 * controls and from its simulation state. A selection leaves one family menu open, so the path to
 * another family leads through the initial situation. The remaining tests cover the molecule
 * sizes, the options that a selection resets and the pictures looked up in the working folder.
 */
#include "reactions/Catalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "reactions/Options.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "window/Reaccions.h"

namespace {

// Members are constructed in the order they are declared, so the language is forced and the
// environment exists before the window is built; reordering them would break that.
struct Catalogue : ::testing::Test {
    ForcedLanguage catalan_;  // first: its tests read the window's Catalan texts
    TestEnv env;
    window::Reaccions f;
    void SetUp() override {
        // The window is wired first and loaded second. Every test therefore starts in the initial
        // situation that LoadEndsInTheInitialSituation pins down.
        shell::WireMainWindow(f);
        f.load(window::StartUpResult{});
    }
    // Enabled states of "A&ccions", "&Eines" and the four family menus, as a string of 0/1.
    std::string menus() const {
        // For example, "110010" means that the first two menus are enabled and, of the families,
        // Despla alone is open.
        std::string out;
        for (const tk::MenuItem* m : {f.menu.Accions, f.menu.Eines, f.menu.Sintesi, f.menu.Descom,
                                      f.menu.Despla, f.menu.DDespla})
            out += m->enabled ? '1' : '0';
        return out;
    }
};

// A working folder of its own holding "Arxius_models", for the length of a test.
struct PictureFolder {
    QTemporaryDir dir;
    // Initialised before the constructor body changes the folder, so it holds the path to go back
    // to.
    QString saved = QDir::currentPath();
    PictureFolder() {
        QDir(dir.path()).mkdir("Arxius_models");
        QDir::setCurrent(dir.path());
    }
    // The old folder is restored here, before the members are destroyed, so the temporary folder
    // is no longer the current one when QTemporaryDir removes it.
    ~PictureFolder() { QDir::setCurrent(saved); }
    // The width is the one dimension the centring test depends on; the height is arbitrary. A
    // failed assertion leaves this helper but not the calling test, which carries on without the
    // picture.
    void add(const char* name, int widthPx) {
        QImage picture(widthPx, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(dir.path() + "/Arxius_models/" + name));
    }
};

}  // namespace

// Before a selection the first two menus are disabled and all four families are open, the reverse
// of the state a reaction leaves for the first two.
TEST_F(Catalogue, LoadEndsInTheInitialSituation) {
    EXPECT_EQ(f.sim.reactionCode, "");
    EXPECT_EQ(menus(), "001111");
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(f.lblTipus[i].visible) << i;
    EXPECT_EQ(f.lblTipus[0].caption,
              "Les substàncies pures que no es poden descompondre en altres més simples són els "
              "elements químics i les que sí es poden descompondre són els compostos.");
    EXPECT_EQ(f.lblTipus[6].caption,
              "Doble desplaçament: Dos elements, que formen part de compostos diferents, "
              "intercanvien les seves posicions.");
    EXPECT_TRUE(f.picBrenova->visible);
    EXPECT_FALSE(f.picRadis->visible);
    EXPECT_FALSE(f.Caja->visible);
    EXPECT_FALSE(f.lblPropietats->visible);
    for (const tk::TextBox* t : f.txt) EXPECT_FALSE(t->visible);
}

// In the menu strings the last four characters are the families, and each row has exactly one of
// them set. The counter number says how many of the five text boxes are shown, always from index 0
// up: with 3, txt[0] to txt[2] are visible and the other two hidden.
TEST_F(Catalogue, SelectionShowsTheReactionAndLeavesOnlyItsFamilyOpen) {
    struct Case {
        const char* code;
        const char* menus;
        int counters;
        bool aqueous;
        const char* title1;
        const char* title2;
    } cases[] = {
        {"FeO", "111000", 3, false, "Formació de l'òxid de ferro(II), sòlid,",
         " per reacció del ferro sòlid i l'oxigen gas"},
        {"NH3", "111000", 4, false, "Formació d'amoníac per reacció entre el nitrogen",
         " i l'hidrogen. Tots tres en estat gasós"},
        {"HI", "110100", 4, false, "Descomposició del iodur d'hidrogen (gas),",
         " formant iode i hidrogen, tots dos en estat gasós"},
        {"HgO", "110100", 4, false, "Descomposició de l'òxid de mercuri(II), sòlid.",
         "A T > 357 °C, es formen oxigen i mercuri, tots dos en estat gasós"},
        {"FeCuSO4", "110010", 5, true, "Desplaçament del coure pel ferro en dissolució",
         " aquosa de sulfat cúpric i deposició del coure"},
        {"ZnHCl", "110010", 5, true, "Desplaçament de l'hidrogen pel zinc en dissolució",
         " aquosa d'àcid clorhídric. L'hidrogen queda en estat gasós"},
        {"NaClAgNO3", "110001", 5, true, "Doble desplaçament entre el clorur de sodi",
         " i el nitrat de plata, en dissolució aquosa"},
        {"Na2SO4BaNO32", "110001", 5, true, "Doble desplaçament entre el sulfat de sodi",
         " i el nitrat de bari, en dissolució aquosa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        reactions::ReactionCommand(f, c.code);
        EXPECT_EQ(f.sim.reactionCode, c.code);
        EXPECT_EQ(menus(), c.menus);
        EXPECT_EQ(f.sim.aqueous, c.aqueous ? sim::True : sim::False);
        // The face at index 1 is shown for the reactions that are not aqueous and hidden for the
        // aqueous ones.
        EXPECT_EQ(f.shpCara[1].visible, !c.aqueous);
        EXPECT_EQ(f.lblDS1->caption, c.title1);
        EXPECT_EQ(f.lblDS2->caption, c.title2);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.txt[i]->visible, i < c.counters) << "txt" << i;
        EXPECT_TRUE(f.lblPropietats->visible);
        EXPECT_EQ(f.lblPropietats->caption, f.sim.propertiesText);
        EXPECT_TRUE(f.Caja->visible);
        EXPECT_TRUE(f.picRadis->visible);
        EXPECT_FALSE(f.picBrenova->visible);
        for (int i = 0; i <= 6; ++i) EXPECT_FALSE(f.lblTipus[i].visible) << i;

        // Each case ends with the reset, so the next one, often of another family, starts from the
        // initial situation. It also shows that the reset clears the titles and counter texts as
        // well as hiding controls.
        reactions::InitialSituationCommand(f);
        EXPECT_EQ(f.sim.reactionCode, "");
        EXPECT_EQ(menus(), "001111");
        EXPECT_EQ(f.lblDS1->caption, "");
        EXPECT_FALSE(f.Caja->visible);
        EXPECT_TRUE(f.picBrenova->visible);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.txt[i]->text, "") << "txt" << i;
        for (int i = 0; i <= 6; ++i) EXPECT_TRUE(f.lblTipus[i].visible) << i;
    }
}

TEST_F(Catalogue, ExplanationsAreTheReactionsOwn) {
    reactions::MenuItemOf(f, "Na2SO4BaNO32")->onClick();
    EXPECT_EQ(f.lblPropietats->caption,
              "Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix "
              "el precipitat d'aquest compost. En la dissolució queden els altres ions. Per "
              "filtració es podrien separar els dos nous compostos que s'han produït: sulfat de "
              "bari, precipitat i nitrat sòdic, en dissolució.");
    // Chosen straight after another reaction of the same family, with no reset between them, so
    // the caption has to be replaced by the selection itself.
    reactions::MenuItemOf(f, "NaClAgNO3")->onClick();
    EXPECT_NE(f.lblPropietats->caption.find("produït: clorur de plata, precipitat i nitrat "
                                            "sòdic, en dissolució."),
              std::string::npos);
}

// The sizes are fixed multiples of the diameter passed in: 207.2 / 140 = 1.48 for FeO and 253.4 /
// 140 = 1.81 for ZnHCl. The last check repeats ZnHCl with 210, where 1.81 * 210 = 380.1, to show
// that the size scales with the diameter.
TEST_F(Catalogue, MoleculeSizeIsTheReactionsMultipleOfTheBaseDiameter) {
    struct Case {
        const char* code;
        float size;
    } cases[] = {{"FeO", 207.2f},  {"NH3", 155.4f},   {"HI", 238},           {"HgO", 196},
                 {"FeCuSO4", 301}, {"ZnHCl", 253.4f}, {"NaClAgNO3", 263.2f}, {"Na2SO4BaNO32", 301}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(reactions::MoleculeSizeFor(c.code, 140), c.size);
    EXPECT_FLOAT_EQ(reactions::MoleculeSizeFor("ZnHCl", 210), 380.1f);
}

// NH3 shares a family with FeO and can follow it directly. HI belongs to a family whose menu stays
// disabled until the initial situation opens it again.
TEST_F(Catalogue, SameFamilyDirectlyOtherFamilyOnlyAfterTheReset) {
    reactions::MenuItemOf(f, "FeO")->onClick();
    EXPECT_TRUE(f.menu.Sintesi->enabled);
    EXPECT_FALSE(f.menu.Descom->enabled);
    reactions::MenuItemOf(f, "NH3")->onClick();
    EXPECT_EQ(f.sim.reactionCode, "NH3");
    EXPECT_FALSE(f.menu.Descom->enabled);
    f.menu.AccionsInici->onClick();
    EXPECT_TRUE(f.menu.Descom->enabled);
    reactions::MenuItemOf(f, "HI")->onClick();
    EXPECT_EQ(f.sim.reactionCode, "HI");
}

TEST_F(Catalogue, SelectionUndoesTheOptionsButKeepsTheDiameterRatio) {
    reactions::MenuItemOf(f, "NaClAgNO3")->onClick();
    reactions::NumberIncrease(f);
    reactions::DiameterOneAndHalf(f);
    // These assertions make sure both options took effect, 81 to 100 particles and 140 * 1.5 = 210
    // for the diameter; otherwise the defaults found after the selection would prove nothing.
    ASSERT_EQ(f.sim.nReactionParticles, 100);
    ASSERT_FLOAT_EQ(f.sim.baseDiameter, 210);
    f.sim.tickCount = 7;
    reactions::MenuItemOf(f, "HgO")->onClick();  // the menus stay reachable for a direct call
    const sim::SimulationState& s = f.sim;
    EXPECT_EQ(s.nReactionParticles, 81);
    // The side is the square root of the particle number, 9 * 9 = 81, so the two have to be reset
    // together.
    EXPECT_EQ(s.nSide, 9);
    EXPECT_FLOAT_EQ(s.baseDiameter, 140);
    // The ratio keeps its 1.5 although the base diameter is back at 140, so after a selection one
    // cannot be derived from the other.
    EXPECT_FLOAT_EQ(s.diameterRatio, 1.5f);
    EXPECT_EQ(s.tickCount, 0);
    EXPECT_TRUE(f.menu.EinesNombrePredet->checked);
    EXPECT_FALSE(f.menu.EinesAugmentar->checked);
    EXPECT_TRUE(f.menu.EinesDiamPredet->checked);
    EXPECT_FALSE(f.menu.EinesDiam15->checked);
    EXPECT_TRUE(f.menu.EinesAugmentar->enabled);
    EXPECT_TRUE(f.menu.EinesDisminuir->enabled);
}

TEST_F(Catalogue, ReactionPicturesAreCentredAsAPair) {
    // The pictures are found by a path relative to the working folder, so this folder has to exist
    // and be filled before the click that looks them up.
    PictureFolder folder;
    folder.add("RT_Despla.bmp", 120);
    folder.add("RT_ZnHCl.bmp", 50);
    reactions::MenuItemOf(f, "ZnHCl")->onClick();
    // These are references to the controls, so the checks after the second selection see its
    // changes too.
    const tk::PictureBox &family = f.picRI[0], &own = f.picRI[1];
    EXPECT_TRUE(family.visible && own.visible);
    EXPECT_EQ(family.picture, "Arxius_models/RT_Despla.bmp");
    EXPECT_EQ(own.picture, "Arxius_models/RT_ZnHCl.bmp");
    // The files are 120 and 50 pixels wide, so the two boxes must differ in width; with equal
    // widths the checks below could not tell a mix-up of the two.
    ASSERT_GT(family.width, own.width);
    // The free space is split evenly on both sides of the pair, and the second picture begins
    // where the first ends.
    EXPECT_FLOAT_EQ(family.left, (f.viewWidth - family.width - own.width) / 2);
    EXPECT_FLOAT_EQ(own.left, family.left + family.width);

    // Without its own picture the family's stands alone in the middle.
    reactions::MenuItemOf(f, "FeCuSO4")->onClick();
    // The folder holds no picture named for FeCuSO4, so the second box is hidden and its width no
    // longer enters the centring.
    EXPECT_TRUE(family.visible);
    EXPECT_FALSE(own.visible);
    EXPECT_FLOAT_EQ(family.left, (f.viewWidth - family.width) / 2);
}
