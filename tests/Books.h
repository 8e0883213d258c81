#pragma once
// The books of the running reaction: its counters add up and every counter box
// shows exactly its counter. Call through ASSERT_NO_FATAL_FAILURE.
#include <gtest/gtest.h>

#include <string>

#include "engine/Events.h"
#include "window/Reaccions.h"

// The counters of the current reaction add up and their boxes show them.
inline void CheckBooks(const window::Reaccions& f) {
    using engine::CounterText;
    using engine::PairText;
    const sim::SimulationState& s = f.sim;
    const std::string& code = s.reactionCode;
    std::string t[5];
    if (code == "FeO") {
        ASSERT_EQ(s.countFeO % 2, 0);
        ASSERT_EQ(s.countO2 + s.countFeO / 2, s.nMolecules);
        t[0] = CounterText("Molèc. oxigen inicials:", s.nMolecules);
        t[1] = CounterText("Molèc. oxigen presents:", s.countO2);
        t[2] = CounterText("Òxid ferrós(FeO) format:", s.countFeO);
    } else if (code == "NH3") {
        ASSERT_EQ(2 * s.countN2 + s.countNH3, s.nAtomA);
        ASSERT_EQ(2 * s.countH2 + 3 * s.countNH3, s.nAtomB);
        t[0] = CounterText("Molècules presents:", s.countN2 + s.countNH3 + s.countH2);
        t[1] = CounterText("Molècules NH3:", s.countNH3);
        t[2] = CounterText("Molècules N2:", s.countN2);
        t[3] = CounterText("Molècules H2:", s.countH2);
    } else if (code == "HI") {
        ASSERT_EQ(s.countHI + 2 * s.countH2, s.nMolecules);
        ASSERT_EQ(s.countHI + 2 * s.countI2, s.nMolecules);
        t[0] = CounterText("Molècules presents:", s.nMolecules);
        t[1] = CounterText("Molècules HI:", s.countHI);
        t[2] = CounterText("Molècules hidrogen:", s.countH2);
        t[3] = CounterText("Molècules iode:", s.countI2);
    } else if (code == "HgO") {
        ASSERT_EQ(s.countHgGas, 2 * s.countO2);
        ASSERT_LE(s.countHgGas, s.nAtomB);
        t[0] = CounterText("Òxid mercúric(HgO) inicial:", s.nAtomB);
        t[1] = CounterText("Òxid mercúric(HgO) present:", s.nAtomB - s.countHgGas);
        t[2] = CounterText("Molècules oxígen (gas):", s.countO2);
        t[3] = CounterText("Àtoms mercuri (gas):", s.countHgGas);
    } else if (code == "FeCuSO4") {
        ASSERT_EQ(s.countCu2 + s.countCuAtoms, s.nAtomC);
        ASSERT_EQ(s.countFe2, s.countCuAtoms);
        t[0] = CounterText("Ions presents:", s.nMolecules);
        t[1] = CounterText("Ions Cu2+:", s.countCu2);
        t[2] = CounterText("Ions sulfat:", s.nAtomD);
        t[3] = CounterText("Ions Fe2+:", s.countFe2);
        t[4] = CounterText("Àtoms Cu precip.:", s.countCuAtoms);
    } else if (code == "ZnHCl") {
        ASSERT_EQ(s.countHplus + 2 * s.countH2, s.nAtomC);
        ASSERT_EQ(s.countZn2, s.countH2);
        t[0] = CounterText("Ions presents:", s.nAtomD + s.countHplus);
        t[1] = CounterText("Ions H+:", s.countHplus);
        t[2] = CounterText("Ions clorur:", s.nAtomD);
        t[3] = CounterText("Ions Zn2+:", s.countZn2);
        t[4] = CounterText("Molèc. H2 formades:", s.countH2);
    } else {
        ASSERT_EQ(s.dissolvedB + s.precipitatedB, s.nAtomB);
        ASSERT_EQ(s.dissolvedC + s.precipitatedC, s.nAtomC);
        const bool chloride = code == "NaClAgNO3";
        t[0] = CounterText("Ions totals :         ", s.nMolecules);
        t[1] = CounterText("Ions Na+ (dsó):       ", s.nAtomA);
        if (s.precipitatedB > 0) {
            t[2] = PairText(chloride ? "Ions Cl- (dsó)/(sol) :" : "Ions SO4(2-) (dsó)/(sol) :",
                            s.dissolvedB, s.precipitatedB);
            t[3] = PairText(chloride ? "Ions Ag+ (dsó)/(sol) :" : "Ions Ba(2+) (dsó)/(sol) :",
                            s.dissolvedC, s.precipitatedC);
        }  // until the first precipitation of a run the pair boxes stay empty
        t[4] = CounterText("Ions NO3- (dsó)      :", s.nAtomD);
    }
    for (int i = 0; i < 5; ++i) ASSERT_EQ(f.txt[i]->text, t[i]) << "txt" << i;
}
