/*
 * Changes the particle count or the base diameter of the current reaction and then sets it up
 * afresh. The count commands move the side of a square and take its square as the number of
 * particles; the diameter commands derive the molecule size from the new diameter. Each command
 * writes its values to the shared simulation state before it restarts, because the set-up reads
 * them from there.
 */
#include "reactions/Options.h"

#include <cmath>

#include "drawing/Container.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "reactions/Catalogue.h"
#include "reactions/Population.h"
#include "window/Reaccions.h"

namespace reactions {

namespace {

// Every option starts the reaction again, whether or not it changed anything.
void restart(window::Reaccions& f) {
    // StartRun removes the old shapes, so it must come before the set-up creates new ones.
    drawing::StartRun(f);
    PopulationSetUp(f);
}

// The three items act as one radio group: the item passed in is ticked and the other two are
// cleared.
void checkNumber(window::Reaccions& f, tk::MenuItem* on) {
    for (tk::MenuItem* item :
         {f.menu.EinesNombrePredet, f.menu.EinesAugmentar, f.menu.EinesDisminuir})
        item->checked = item == on;
}

void checkDiameter(window::Reaccions& f, tk::MenuItem* on) {
    f.menu.EinesDiamPredet->checked = f.menu.EinesDiamPredet == on;
    f.menu.EinesDiam15->checked = f.menu.EinesDiam15 == on;
}

// Base diameter and molecule size change together, so no run mixes an old size with a new
// diameter.
void setDiameter(window::Reaccions& f, float baseDiameter) {
    f.sim.baseDiameter = baseDiameter;
    f.sim.moleculeSize = MoleculeSizeFor(f.sim.reactionCode, f.sim.baseDiameter);
}

}  // namespace

void NumberDefault(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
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
    // Tested after the step: a side of 14 becomes 15, giving 225 particles, and the item is
    // disabled at once.
    if (s.nSide > 14) f.menu.EinesAugmentar->enabled = false;
    s.nReactionParticles = sim::i16(s.nSide * s.nSide);
    checkNumber(f, f.menu.EinesAugmentar);
    restart(f);
}

void NumberDecrease(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    if (s.nSide > 8) {
        s.nSide = sim::i16(s.nSide - 1);
        f.menu.EinesAugmentar->enabled = true;
    }
    // A side of 9 becomes 8, giving 64 particles, and the item is disabled.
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
    // Taken from the default, not the current diameter, so repeating the command does not
    // compound.
    setDiameter(f, float(f.sim.defaultDiameter * 1.5));
    checkDiameter(f, f.menu.EinesDiam15);
    restart(f);
}

void DiameterFinerPlus(window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    if (float(s.defaultDiameter * 1.52) > s.baseDiameter)
        setDiameter(f, float(s.baseDiameter * 1.01));
    restart(f);
}

void RestartCommand(window::Reaccions& f) {
    if (f.sim.reactionCode.empty()) return;
    // As a new choice of the reaction: the oxide's step counter from zero.
    const engine::Rules* rules = engine::RulesOf(f.sim.reactionCode);
    if (rules && rules->countsTicks) f.sim.tickCount = 0;
    restart(f);
}

void DiameterFinerMinus(window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    // The limit is tested before the step, so the last step may pass it: from a default of 100,
    // 96.06 still shrinks to 95.10, and then the size stays.
    if (float(s.defaultDiameter * 0.96) < s.baseDiameter)
        setDiameter(f, float(s.baseDiameter * 0.99));
    restart(f);
}

}  // namespace reactions
