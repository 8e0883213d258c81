/*
 * Applies the user's run options: a command writes its new value into the shared simulation state,
 * brings the menu ticks into line and starts the reaction again through restart. The state has to
 * be written before that call, because PopulationSetUp builds the new run from it. PopulationSetUp
 * in turn calls ShowConditions, which turns the same state into the visible line and the texts
 * kept for the recording. DefaultConditions resets state and menu but starts nothing.
 */
#include "reactions/Options.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "drawing/Container.h"
#include "engine/Activation.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "reactions/Catalogue.h"
#include "reactions/Population.h"
#include "toolkit/Language.h"
#include "window/Reaccions.h"

namespace reactions {

namespace {

// Every option starts the reaction again, whether or not it changed anything.
void restart(window::Reaccions& f) {
    // StartRun goes first because it removes the shapes of the previous run; the set-up then
    // creates the new ones.
    drawing::StartRun(f);
    PopulationSetUp(f);
}

// Comparing pointers makes the three items behave as one radio group. The tick shows the last
// command used, so it stays on "increase" even when the side was already at its limit.
void checkNumber(window::Reaccions& f, tk::MenuItem* on) {
    for (tk::MenuItem* item :
         {f.menu.EinesNombrePredet, f.menu.EinesAugmentar, f.menu.EinesDisminuir})
        item->checked = item == on;
}

// The two fine-step commands do not call this, so the tick keeps showing the preset from which the
// fine steps started.
void checkDiameter(window::Reaccions& f, tk::MenuItem* on) {
    f.menu.EinesDiamPredet->checked = f.menu.EinesDiamPredet == on;
    f.menu.EinesDiam15->checked = f.menu.EinesDiam15 == on;
}

// moleculeSize is derived from the base diameter and the reaction, so the two must change
// together. Setting baseDiameter alone would leave the molecules at their former size.
void setDiameter(window::Reaccions& f, float baseDiameter) {
    f.sim.baseDiameter = baseDiameter;
    f.sim.moleculeSize = MoleculeSizeFor(f.sim.reactionCode, f.sim.baseDiameter);
}

}  // namespace

void NumberDefault(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // The number of particles is kept a perfect square through its side: 100 calibrated particles
    // give a side of 10, and the next line squares it back to 100.
    s.nSide = sim::CInt(std::sqrt(double(s.nCalibrated)));
    s.nReactionParticles = sim::i16(s.nSide * s.nSide);
    checkNumber(f, f.menu.EinesNombrePredet);
    f.menu.EinesAugmentar->enabled = true;
    f.menu.EinesDisminuir->enabled = true;
    restart(f);
}

void NumberIncrease(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // Up to 15 a side, and a larger calibrated side never grows.
    if (s.nSide < 15) {
        s.nSide = sim::i16(s.nSide + 1);
        f.menu.EinesDisminuir->enabled = true;
    }
    // Tested after the step, so the item goes grey as soon as the limit is reached: a side of 14
    // becomes 15, which makes 225 particles, and cannot be raised again.
    if (s.nSide > 14) f.menu.EinesAugmentar->enabled = false;
    s.nReactionParticles = sim::i16(s.nSide * s.nSide);
    checkNumber(f, f.menu.EinesAugmentar);
    restart(f);
}

void NumberDecrease(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // The smallest side reached by stepping down is 8. From 9 the side becomes 8, or 64 particles,
    // and the test below disables the item at once.
    if (s.nSide > 8) {
        s.nSide = sim::i16(s.nSide - 1);
        f.menu.EinesAugmentar->enabled = true;
    }
    if (s.nSide < 9) f.menu.EinesDisminuir->enabled = false;
    s.nReactionParticles = sim::i16(s.nSide * s.nSide);
    checkNumber(f, f.menu.EinesDisminuir);
    restart(f);
}

void DiameterDefault(window::Reaccions& f) {
    f.sim.diameterRatio = 1;
    setDiameter(f, f.sim.defaultDiameter);
    checkDiameter(f, f.menu.EinesDiamPredet);
    restart(f);
}

void DiameterOneAndHalf(window::Reaccions& f) {
    f.sim.diameterRatio = 1.5f;
    // Computed from the default diameter, not the current one, so repeating the command or coming
    // from a fine step gives the same size.
    setDiameter(f, float(f.sim.defaultDiameter * 1.5));
    checkDiameter(f, f.menu.EinesDiam15);
    restart(f);
}

void DiameterFinerPlus(window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    // The limit is tested before the 1 % step, so the result may end slightly above it. With a
    // default of 10 the limit is 15.2: a diameter of 15.1 still grows, to 15.251, and then stays
    // there.
    if (float(s.defaultDiameter * 1.52) > s.baseDiameter)
        setDiameter(f, float(s.baseDiameter * 1.01));
    restart(f);
}

void TemperatureCommand(window::Reaccions& f, float kelvin) {
    engine::SetTemperature(f.sim, kelvin);
    // The exact float comparison works because the menu values come from this same table. A
    // temperature outside it would leave all five items unticked.
    for (int i = 0; i < 5; ++i)
        f.menu.EinesTemp[i]->checked = window::Reaccions::kTemperatures[i] == kelvin;
    restart(f);
}

void ActivationCommand(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    s.activationOn = s.activationOn ? sim::False : sim::True;
    // The catalyst lowers the activation energy: without it, there is none.
    if (!s.activationOn) s.catalystOn = sim::False;
    f.menu.EinesActivacio->checked = s.activationOn != 0;
    f.menu.EinesCatalitzador->enabled = s.activationOn != 0;
    f.menu.EinesCatalitzador->checked = s.catalystOn != 0;
    restart(f);
}

void CatalystCommand(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // Without the activation energy the command does nothing at all, not even a restart.
    if (!s.activationOn) return;
    s.catalystOn = s.catalystOn ? sim::False : sim::True;
    f.menu.EinesCatalitzador->checked = s.catalystOn != 0;
    restart(f);
}

namespace {

// A number of kJ/mol or kelvin with at most one decimal, in the language's sign.
std::string Decimal(double v) {
    // Rounding to whole tenths first lets the integer and decimal parts be split without
    // disagreeing: 12.96 gives 130 tenths, hence "13" with no decimal, and 12.34 gives 123, hence
    // "12,3".
    const double tenths = std::round(v * 10);
    std::string out = std::to_string(long(tenths / 10));
    const long rest = long(std::fabs(tenths)) % 10;
    if (rest != 0)
        out += (tk::currentLanguage() == tk::Language::English ? "." : ",") + std::to_string(rest);
    return out;
}

// The text with %1, %2 … put in their places.
std::string Fill(std::string text, std::initializer_list<std::string> values) {
    // The marks are looked up by number, so a translation may put %2 before %1. A mark absent from
    // the text is skipped without error.
    int n = 1;
    for (const std::string& v : values) {
        const std::string mark = "%" + std::to_string(n++);
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), v);
    }
    return text;
}

}  // namespace

std::string ConditionsText(const sim::SimulationState& s) {
    std::string out;
    auto add = [&out](const std::string& piece) { out += (out.empty() ? "" : " · ") + piece; };
    if (s.temperature != engine::kAmbientKelvin)
        add(Fill(tk::translate("reactions::Options", "%1 K (%2 °C)"),
                 {Decimal(s.temperature), Decimal(s.temperature - 273.0)}));
    if (s.activationOn) {
        const engine::Rules* r = engine::RulesOf(s.reactionCode);
        // This energy is read from the rules, so it remains the one without catalyst; the catalyst
        // piece below asks ActivationKJ for the value under the current state. A reaction without
        // rules shows 0.
        add(Fill(tk::translate("reactions::Options", "energia d'activació: %1 kJ/mol"),
                 {Decimal(r ? r->activationKJ : 0)}));
        if (s.catalystOn)
            add(Fill(tk::translate("reactions::Options", "amb catalitzador: %1 kJ/mol"),
                     {Decimal(engine::ActivationKJ(s))}));
    }
    return out;
}

std::string ConditionsTag(const sim::SimulationState& s) {
    std::string out;
    auto add = [&out](const std::string& piece) { out += (out.empty() ? "" : ", ") + piece; };
    if (s.temperature != engine::kAmbientKelvin) add(Decimal(s.temperature) + " K");
    if (s.activationOn) {
        // Here a single energy is given, the one in force, so with the catalyst on it is the value
        // from ActivationKJ and the word follows it.
        add(Fill(tk::translate("reactions::Options", "activació %1 kJ"),
                 {Decimal(engine::ActivationKJ(s))}));
        if (s.catalystOn) add(tk::translate("reactions::Options", "catalitzador"));
    }
    return out;
}

void ShowConditions(window::Reaccions& f) {
    // With no reaction chosen the text is empty, which also hides the line and clears what the
    // recording would say.
    const std::string text = f.sim.reactionCode.empty() ? std::string() : ConditionsText(f.sim);
    f.lblCondicions->setCaption(text);
    f.lblCondicions->visible = !text.empty();
    // The recording starts with the run: its files say the run's conditions.
    f.sim.recordedConditions = text;
    f.sim.recordedConditionsTag = f.sim.reactionCode.empty() ? std::string() : ConditionsTag(f.sim);
}

// The recorded texts are left as they are here; ShowConditions writes them anew at the next
// set-up.
void DefaultConditions(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    engine::SetTemperature(s, engine::kAmbientKelvin);
    s.activationOn = s.catalystOn = sim::False;
    for (int i = 0; i < 5; ++i)
        f.menu.EinesTemp[i]->checked =
            window::Reaccions::kTemperatures[i] == engine::kAmbientKelvin;
    f.menu.EinesActivacio->checked = false;
    f.menu.EinesCatalitzador->checked = false;
    f.menu.EinesCatalitzador->enabled = false;
    f.lblCondicions->setCaption("");
    f.lblCondicions->visible = false;
}

void RestartCommand(window::Reaccions& f) {
    if (f.sim.reactionCode.empty()) return;
    // As a new choice of the reaction: the oxide's step counter from zero.
    const engine::Rules* rules = engine::RulesOf(f.sim.reactionCode);
    // The counter must be cleared before the restart. The other commands here do not clear it
    // themselves.
    if (rules && rules->countsTicks) f.sim.tickCount = 0;
    restart(f);
}

void DiameterFinerMinus(window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    // The lower limit is also tested before the step. From a default of 10 the diameter goes 9.9,
    // 9.801, 9.703, 9.606 and 9.510; the last is under 9.6, so further calls just restart.
    if (float(s.defaultDiameter * 0.96) < s.baseDiameter)
        setDiameter(f, float(s.baseDiameter * 0.99));
    restart(f);
}

}  // namespace reactions
