// The launcher's windows in each language of the interface: their texts are
// the language's, each fits its box on every screen profile and stays within
// the layout, and the simulator is started in the same language.
#include <gtest/gtest.h>

#include <sstream>

#include "launcher/Models.h"
#include "launcher/OptimBoles.h"
#include "launcher/StartUp.h"
#include "launcher/tests/Support.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "toolkit/TextMetrics.h"

namespace quilmara {
namespace {

// Compares the captions of the loaded title and calibration windows with a table of literal texts,
// one row a language, and measures their layout. For each row the first test forces the language,
// then builds and loads the windows at three scales, since the captions are expected in the
// language in force by then. misfits turns layout faults into text, so an empty string means that
// none was found and a failure prints them together. The second test reads back the arguments and
// the message that the recording desktop kept.
struct Captions {
    tk::Language language;
    const char *fi, *tancar, *opcions, *minimitzar, *sortir, *recomanacions, *sobre, *model, *tipus,
        *optimitzant, *calibrant;
};

// The rows are filled by position and the texts are all of one type, so two swapped strings still
// compile. The comparison is exact: trailing spaces, as in "Fi ", and the menu's "&" count.
const Captions kCaptions[] = {
    {tk::Language::Catalan, "Fi ", "Tancar", "&Opcions", "Minimitzar", "Sortir",
     "Recomanacions d'ús", "Sobre aquest treball...", "Model basat en la teoria cineticomolecular",
     "Tipus de reaccions", "Optimitzant el nombre de partícules  ",
     "Calibrant: 50 de 400 partícules"},
    {tk::Language::Spanish, "Fin ", "Cerrar", "&Opciones", "Minimizar", "Salir",
     "Recomendaciones de uso", "Acerca de este trabajo...",
     "Modelo basado en la teoría cinético-molecular", "Tipos de reacciones",
     "Optimizando el número de partículas  ", "Calibrando: 50 de 400 partículas"},
    {tk::Language::English, "End ", "Close", "&Options", "Minimise", "Quit",
     "Recommendations for use", "About this work...", "Model based on the kinetic molecular theory",
     "Types of reactions", "Optimising the number of particles  ",
     "Calibrating: 50 of 400 particles"},
};

using testing::Profile;

// The controls whose text leaves its box, or whose box leaves the layout.
std::string misfits(const tk::Form& f, float layoutWidth) {
    std::ostringstream out;
    for (tk::Control* c : f.registry) {
        tk::TextPlacement at;
        // textPlacement must succeed before at.text is read. Hidden controls are passed over, so a
        // caller has to show what it wants measured.
        if (!c->visible || !tk::textPlacement(*c, at) || at.text->empty()) continue;
        const tk::TextLayout l = tk::layoutText(c->font, *at.text, at.width, at.align, at.wrap);
        if (!tk::textFits(l, at))
            out << c->name << " \"" << *at.text << "\": " << l.width << " x " << l.height << " in "
                << at.width << " x " << at.height << "\n";
        // Position and width are added in layout units, so the limit is the form's viewWidth and
        // not a size in pixels.
        if (c->left + c->width > layoutWidth)
            out << c->name << " \"" << *at.text << "\" ends at " << c->left + c->width
                << ", past the layout's " << layoutWidth << "\n";
    }
    return out.str();
}

TEST(QuilmaraLanguages, EveryWindowSpeaksTheLanguageAndItsCaptionsFit) {
    TestEnv env;
    testing::TempDir work;
    // Declared after work, so it is destroyed first, while the folder object still exists.
    testing::WorkingDir cwd(work.path());
    for (const Captions& c : kCaptions) {
        ForcedLanguage language(c.language);
        SCOPED_TRACE(tk::languageCode(c.language));
        // 1.125 is 1152/1024 and 0.78125 is 800/1024.
        for (float scale : {1.0f, 1.125f, 0.78125f}) {
            SCOPED_TRACE(scale);
            Profile profile(scale);
            Models m;
            m.countFile = work.file("Optim_boles.txt");
            m.load();
            // Both close buttons are hidden after loading, and misfits would skip them.
            for (tk::Button* b : {m.cmdSobre, m.cmdRecom}) b->visible = true;
            EXPECT_EQ(m.lblFi->caption, c.fi);
            EXPECT_EQ(m.cmdSobre->caption, c.tancar);
            EXPECT_EQ(m.cmdRecom->caption, c.tancar);
            EXPECT_EQ(m.menu.Opcions->caption, c.opcions);
            EXPECT_EQ(m.menu.OpcionsMinim->caption, c.minimitzar);
            EXPECT_EQ(m.menu.OpcionsSortir->caption, c.sortir);
            EXPECT_EQ(m.menu.FinRecom->caption, c.recomanacions);
            EXPECT_EQ(m.menu.mnuAutor->caption, c.sobre);
            EXPECT_EQ(m.lblTitol[0].caption, c.model);
            EXPECT_EQ(m.lblSubtitol->caption, c.tipus);
            EXPECT_EQ(m.menu.ModelP->caption, c.tipus);
            EXPECT_EQ(misfits(m, m.viewWidth), "");
            // The clickable title, its highlight border on, still fits and
            // leaves the animation's box free.
            m.lblSubtitol->onMouseMove();
            EXPECT_EQ(misfits(m, m.viewWidth), "");
            EXPECT_LT(m.lblSubtitol->left + m.lblSubtitol->width, m.Caja->left);

            Optim_Boles o;
            o.load();
            // Stopped so that no tick can change the two captions before they are compared.
            o.tmrRelloOptim.setEnabled(false);
            EXPECT_EQ(o.lblOptim->caption, c.optimitzant);
            EXPECT_EQ(o.lblCompte->caption, c.calibrant);
            EXPECT_EQ(misfits(o, o.viewWidth), "");
        }
    }
}

TEST(QuilmaraLanguages, TheSimulatorStartsInTheLaunchersLanguage) {
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    // The desktop's records outlive each turn of the loop and keep growing, which is why the
    // checks below read the last entry.
    for (tk::Language l : {tk::Language::Catalan, tk::Language::Spanish, tk::Language::English}) {
        ForcedLanguage language(l);
        Models m;
        m.load();
        m.StartSimulator();
        ASSERT_FALSE(env.desktop.arguments.empty());
        // The option and the language code travel as two separate arguments, not as one joined
        // string.
        EXPECT_EQ(env.desktop.arguments.back(),
                  (std::vector<std::string>{"--lang", tk::languageCode(l)}));
        // The simulator is missing here: the message says so in the language.
        ASSERT_FALSE(env.desktop.messages.empty());
        const std::string& said = env.desktop.messages.back();
        EXPECT_NE(said.find(l == tk::Language::Catalan   ? "No s'ha pogut obrir el simulador"
                            : l == tk::Language::Spanish ? "No se ha podido abrir el simulador"
                                                         : "could not be opened"),
                  std::string::npos)
            << said;
    }
}

}  // namespace
}  // namespace quilmara
