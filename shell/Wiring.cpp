#include "shell/Wiring.h"

#include <memory>

#include "engine/Interaction.h"
#include "engine/Tick.h"
#include "engine/Traces.h"
#include "reactions/Catalogue.h"
#include "reactions/Options.h"
#include "shell/Chart.h"
#include "shell/Chrono.h"
#include "shell/Documents.h"
#include "shell/Translate.h"
#include "toolkit/Formulas.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

void WireMainWindow(Reaccions& f) {
    auto& m = f.menu;
    auto on = [&f](tk::MenuItem* item, void (*handler)(Reaccions&)) {
        item->onClick = [&f, handler] { handler(f); };
    };
    // Whether this window has said that the documents are in Catalan.
    auto noted = std::make_shared<bool>(false);
    auto doc = [&f, noted](tk::MenuItem* item) {
        std::string name = item->name;
        item->onClick = [&f, name, noted] { DocumentCommand(f, name, noted.get()); };
    };
    doc(m.ArxiuText);
    doc(m.ArxiuInformExem);
    doc(m.ArxiuInformFitxa);
    m.ArxiuSortir->onClick = [] { tk::desktop().quit(0); };
    doc(m.FinPre);
    doc(m.FinTeo);
    doc(m.FinProp);
    doc(m.FinGuia);
    on(m.Ajuda, HelpCommand);
    on(m.FinQuant, AboutCommand);

    f.initialSituation = [&f] { reactions::InitialSituationCommand(f); };
    // Back to the start the chronometer closes, so it does not cover the
    // introduction; a restart of the reaction counts again from zero.
    m.AccionsInici->onClick = [&f] {
        reactions::InitialSituationCommand(f);
        ChronoClose(f);
    };
    m.AccionsReiniciar->onClick = [&f] {
        reactions::RestartCommand(f);
        ChronoRestart(f);
    };
    on(m.AccionsCongelar, engine::FreezeCommand);
    on(m.AccionsAvancar, engine::StepCommand);
    on(m.AccionsMarcar, engine::MarkingCommand);
    on(m.AccionsTrajectories, engine::TracesCommand);

    on(m.EinesNombrePredet, reactions::NumberDefault);
    on(m.EinesAugmentar, reactions::NumberIncrease);
    on(m.EinesDisminuir, reactions::NumberDecrease);
    on(m.EinesDiamPredet, reactions::DiameterDefault);
    on(m.EinesDiam15, reactions::DiameterOneAndHalf);
    on(m.EinesAfinarMes, reactions::DiameterFinerPlus);
    on(m.EinesAfinarMenys, reactions::DiameterFinerMinus);
    on(m.EinesCrono, ChronoShow);
    on(m.EinesVel, engine::SpeedBarCommand);
    on(m.EinesGrafic, ChartCommand);
    for (int i = 0; i < 5; ++i) {
        const float kelvin = Reaccions::kTemperatures[i];
        m.EinesTemp[i]->onClick = [&f, kelvin] { reactions::TemperatureCommand(f, kelvin); };
    }
    on(m.EinesActivacio, reactions::ActivationCommand);
    on(m.EinesCatalitzador, reactions::CatalystCommand);

    reactions::AddReactionItems(f);

    f.cmdIniciCrono->onClick = [&f] { ChronoStartStop(f); };
    f.cmdTancarCrono->onClick = [&f] { ChronoClose(f); };
    f.picCrono->describe = [&f] { return ChronoSpoken(f); };
    // The container read as the reaction, its counts and whether it is frozen.
    f.Caja->describe = [&f, container = translate("shell::Wiring", "Recipient"),
                        paused = translate("shell::Wiring", ". En pausa")] {
        std::string out = container;
        const std::string title = f.lblDS1->caption + f.lblDS2->caption;
        if (!title.empty()) out += ": " + title;
        if (f.lblCondicions->visible) out += ". " + f.lblCondicions->caption;
        for (const tk::TextBox* t : f.txt) {
            if (!t->visible || t->text.empty()) continue;
            std::string count = t->text;
            count.erase(0, count.find_first_not_of(' '));
            out += ". " + count;
        }
        if (!f.sim.reactionCode.empty() && !f.tmrRellotge.enabled()) out += paused;
        return tk::spokenFormulas(out);
    };
    // The speed bar as a speed, not as the timer's interval it holds.
    f.VScrollVel->describe =
        [&f, speed = translate("shell::Wiring",
                               "Velocitat del procés: %1 mil·lisegons per pas; amunt, més ràpid")] {
            return Fill(speed, {std::to_string(f.VScrollVel->value)});
        };
    // The time controls are their menu items' commands.
    auto as = [](tk::Button* b, tk::MenuItem* item) {
        b->onClick = [item] {
            if (item->enabled && item->onClick) item->onClick();
        };
    };
    as(f.cmdPausa, m.AccionsCongelar);
    as(f.cmdPas, m.AccionsAvancar);
    as(f.cmdReiniciar, m.AccionsReiniciar);
    f.Crono.onTick = [&f] { ChronoTick(f); };
    f.tmrRellotge.onTick = [&f] { engine::AnimationTick(f); };
    f.tmrRellotge.onTimeout = [&f] { engine::AnimationTimeout(f); };
    f.VScrollVel->onChange = [&f] { engine::SpeedChanged(f); };
    f.Caja->onMouseDown = [&f](tk::MouseButton b, int shift, float x, float y) {
        engine::CajaMouseDown(f, b, shift, x, y);
    };
    // The menu items' shortcuts are the window's keys; Escape besides closes
    // the help window. It never closes the chronometer, whose reading a class
    // keeps while it leaves menus with Escape: only its "Tancar" does.
    f.onKey = [](const std::string& key) {
        if (key != "Esc") return false;
        if (frmAjuda* help = helpWindow(); help->visible) {
            help->hide();
            return true;
        }
        return false;
    };
}

}  // namespace shell
