#pragma once
// The steps that every population set-up shares, for the ion set-ups and for
// the gas and solid set-ups that run on the same frame.
//
// PopulationSetUp sets nAtomA..nAtomD to 0 before it runs a set-up (so a scan
// by count never reaches a member that StartRun removed), and after it writes
// the counter boxes from the counts the set-up set and shows the species
// legend: a set-up neither zeroes unused counts, writes a counter nor draws
// the legend.
#include <string>

#include "engine/Blocks.h"
#include "toolkit/Color.h"
#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace reactions {

using engine::AtomKind;

// Fill and border of the metal plate's atoms.
constexpr tk::Rgb kPlateFill{200, 210, 220};
constexpr tk::Rgb kPlateBorder{90, 90, 90};

// Creates `count` members of the kind's shape array (Crea_Atoms).
void CreateAtoms(window::Reaccions& f, AtomKind kind, sim::i16 count);
// CreateAtoms, then dresses the members: diameter, fill, border (Propietats_Atoms).
void MakeAtoms(window::Reaccions& f, AtomKind kind, sim::i16 count, sim::f32 diameter, tk::Rgb fill,
               tk::Rgb border);
// Metal plate from the plateDiameter already set: plateSide, AtomB members, origin, LayoutPlate.
void BuildMetalPlate(window::Reaccions& f);
// nMolecules and bondFactor, then the speed urn and a fresh seed: the steps before placing bodies.
void PrepareBodies(window::Reaccions& f, sim::i16 nMolecules, sim::f32 bondFactor);
// Random centre of body p of extent r wholly inside the container (draws u1, u2, u3).
void PlaceFreeBody(sim::SimulationState& s, sim::i16 p, sim::f32 r);

}  // namespace reactions
