#pragma once
// All the state of the particles of a run: the per-molecule and per-atom
// tables (501 cells, 0..500), the index lists (401 cells), the molecule
// table and the shared scalars. Owned by the main window for the whole run.
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/Color.h"
#include "window/Pacer.h"
#include "window/PairGrid.h"
#include "window/Recorder.h"
#include "window/Table.h"

namespace sim {

using i16 = int16_t;
using f32 = float;
constexpr i16 True = -1;
constexpr i16 False = 0;
constexpr int Cells = 501;      // per-molecule and per-atom tables
constexpr int ListCells = 501;  // index lists and saved velocities: a whole 402-body run fits
constexpr i16 Empty = 10000;    // an empty cell of settledList and partner

using F = Table<f32, Cells>;
using I = Table<i16, Cells>;

// The kinds of atom a reaction draws; each indexes the atoms' tables.
enum class AtomKind { A, B, C, D };
constexpr int AtomKinds = 4;

// The tables of the atoms of one kind: centres, projected top-left corners, radii.
struct AtomTables {
    F x, y, z, left, top, radius;
};

// The atoms' tables of every kind, one set a kind.
struct Atoms {
    AtomTables kinds[AtomKinds];
    AtomTables& operator[](AtomKind k) { return kinds[int(k)]; }
    const AtomTables& operator[](AtomKind k) const { return kinds[int(k)]; }
};

struct SimulationState {
    // Run parameters.
    i16 nReactionParticles = 81, nCalibrated = 81, nSide = 9, nRunParticles = 81;
    i16 nMolecules = 0, nAtomA = 0, nAtomB = 0, nAtomC = 0, nAtomD = 0;
    std::string reactionCode;
    f32 defaultDiameter = 140, baseDiameter = 140, diameterRatio = 1, moleculeSize = 140;
    f32 sizeFactor = 1, speedFactor = 0, bondFactor = 0.9f, layoutUnit = 10;
    f32 screenScale = 1;
    i16 screenNonStandard = False;
    // The conditions a run goes at: its temperature in kelvin with the factor
    // of every speed, sqrt(temperature / 298 K), and whether an encounter
    // needs the reaction's activation energy, lowered by the catalyst.
    f32 temperature = 298, speedScale = 1;
    i16 activationOn = False, catalystOn = False;

    // Container and projection.
    f32 boxWidth = 0, boxHeight = 0, boxDepth = 0, boxLeftInset = 0, boxTopInset = 0;
    f32 backDx = 0, backDy = 0, obliqueLength = 0, obliqueAngle = 0, depthRatio = 0.15f;
    f32 cajaWidth = 0, cajaHeight = 8000;
    i16 aqueous = False;

    // Molecules.
    F posX{"posX"}, posY{"posY"}, posZ{"posZ"};
    F velX{"velX"}, velY{"velY"}, velZ{"velZ"};
    F dirCosX{"dirCosX"}, dirCosY{"dirCosY"}, dirCosZ{"dirCosZ"};
    F axisAngle1{"axisAngle1"}, axisAngle2{"axisAngle2"};
    F molRadius{"molRadius"};
    I molDone{"molDone"}, isSolidBall{"isSolidBall"};
    Table2<i16, Cells, 6> molTable{"molTable"};

    // Atoms, indexed by kind: atoms[AtomKind::A].x is the table atomAX.
    Atoms atoms{{
        {F{"atomAX"}, F{"atomAY"}, F{"atomAZ"}, F{"atomALeft"}, F{"atomATop"}, F{"radiusA"}},
        {F{"atomBX"}, F{"atomBY"}, F{"atomBZ"}, F{"atomBLeft"}, F{"atomBTop"}, F{"radiusB"}},
        {F{"atomCX"}, F{"atomCY"}, F{"atomCZ"}, F{"atomCLeft"}, F{"atomCTop"}, F{"radiusC"}},
        {F{"atomDX"}, F{"atomDY"}, F{"atomDZ"}, F{"atomDLeft"}, F{"atomDTop"}, F{"radiusD"}},
    }};

    // Balls placed outside the molecule step.
    F circleLeft{"circleLeft"}, circleTop{"circleTop"};
    F plateX{"plateX"}, plateY{"plateY"}, plateZ{"plateZ"}, plateBallSize{"plateBallSize"};
    f32 latticeOriginX = 0, latticeOriginY = 0, latticeOriginZ = 0;
    f32 plateDiameter = 0;
    i16 plateSide = 0;

    // Deposits.
    I settledList{"settledList"}, partner{"partner"}, settled{"settled"};
    i16 nSettled = 0;
    Grid floorGrid{"floorGrid"};
    i16 floorCellI = 0, floorCellJ = 0;

    // Other shared fields.
    i16 bounced = False;
    f32 contactRatio = 0, pairDistance = 0;
    Table<i16, ListCells> orderList{"orderList"}, shuffledList{"shuffledList"};
    Table<f32, ListCells> savedVelX{"savedVelX"}, savedVelY{"savedVelY"}, savedVelZ{"savedVelZ"};
    I speedUrn{"speedUrn"};
    i16 urnDraws = 0;
    f32 dirAngle1 = 0, dirAngle2 = 0, dirAngle2Low = 0, dirAngle2High = 0;
    f32 dirCos1 = 0, dirCos2 = 0, dirCos3 = 0;
    i16 tickCount = 0;
    // With the activation energy: the share of a release of the oxide owed,
    // and the encounters of the run that reacted and those turned back.
    double releaseOwed = 0;
    int32_t encountersReacted = 0, encountersTurnedBack = 0;
    I plateCellList{"plateCellList"};
    f32 oxideDiameter = 0;
    std::string propertiesText;

    // Display counters.
    i16 countNH3 = 0, countH2 = 0, countN2 = 0, countHI = 0, countI2 = 0;
    i16 dissolvedB = 0, precipitatedB = 0, dissolvedC = 0, precipitatedC = 0;
    i16 countO2 = 0, countFeO = 0, countFe2 = 0, countCu2 = 0, countCuAtoms = 0;
    i16 countZn2 = 0, countHplus = 0, countHgGas = 0;

    // Colour palette.
    tk::Rgb colorFace{255, 255, 200}, colorEdge{150, 0, 255}, colorLiquid{225, 255, 200},
        colorSurface{170, 255, 185}, colorOrange{255, 100, 0}, colorPink{255, 130, 255},
        colorSky{0, 190, 255}, colorBlue{0, 60, 255}, colorBorder{0, 0, 255};

    // The counts of the run, once a tick, and the reaction they are of: the
    // last run's, kept after the initial situation until the next run starts.
    sim::Recorder recorder;
    std::string recordedCode;
    // The conditions of the recorded run where they differ from the default
    // ones, as the caption says them and as a file name may (empty at the
    // default conditions).
    std::string recordedConditions, recordedConditionsTag;
    // How the animation timer's timeouts keep to the clock.
    sim::Pacer pacer;
    // The index of the gas steps' pair tests, rebuilt by each of their ticks.
    sim::PairGrid pairGrid;
};

// The count of atoms of each kind, nAtomA..nAtomD, by kind.
inline constexpr i16 SimulationState::*kAtomCounts[AtomKinds] = {
    &SimulationState::nAtomA, &SimulationState::nAtomB, &SimulationState::nAtomC,
    &SimulationState::nAtomD};
inline i16& AtomCount(SimulationState& s, AtomKind k) {
    return s.*kAtomCounts[int(k)];
}
inline i16 AtomCount(const SimulationState& s, AtomKind k) {
    return s.*kAtomCounts[int(k)];
}

}  // namespace sim
