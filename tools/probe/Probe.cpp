/*
 * Drives the simulation program without a person at it: text commands come in, and forms, timers
 * and files are worked as a user would work them. The constructor puts its own clock, random
 * source and desktop behind the toolkit's services and opens the start-up form, whose showMain
 * callback builds the main window. After that, run() takes one line at a time, finds its entry in
 * the commands() table and calls it with the line's stream and the two output streams. State is
 * read back through dump() and dumpName(), which turn simulation fields, controls, menus and
 * timers into JSON. Windows for pictures and measurements are made on demand and kept in views_,
 * so the chart panel and later shots share the same main view.
 */
#include "tools/probe/Probe.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QValueAxis>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/Activation.h"
#include "engine/Counting.h"
#include "engine/Tick.h"
#include "shell/Chart.h"
#include "shell/Documents.h"
#include "shell/Wiring.h"
#include "shell/Workbook.h"
#include "shell/qt/ChartPanel.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/Program.h"

namespace probe {

using sim::SimulationState;

namespace {

// The probe that receives newly opened forms. The constructor sets it, so with several probes the
// one constructed last gets them.
Probe* current = nullptr;

// Three numbers in the order red, green, blue; a colour with r 255, g 128 and b 0 becomes
// [255,128,0].
QJsonArray rgb(tk::Rgb c) {
    return QJsonArray{c.r, c.g, c.b};
}
// Reads the bytes as UTF-8, so accented captions survive the way into JSON.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The member's name is used twice, once as the JSON key and once to read the field, so renaming
// the member renames the key that scripts ask for. The float is widened to double, which shows its
// rounding: 0.1f is written as 0.10000000149011612.
#define F32(n)                                                          \
    {                                                                   \
#n, [](SimulationState & s) { return QJsonValue(double(s.n)); } \
    }
// The cast to int makes the value a JSON number, so a flag listed this way reads 0 or 1 and not
// false or true.
#define I16(n)                                                       \
    {                                                                \
#n, [](SimulationState & s) { return QJsonValue(int(s.n)); } \
    }
// As the two macros above, for colours: the value is the array that rgb() builds.
#define RGB(n)                                                       \
    {                                                                \
#n, [](SimulationState & s) { return QJsonValue(rgb(s.n)); } \
    }
// An entry here appears both in the full dump and under its own name. dumpName() searches this
// list first, so a name added here hides a table, timer or control of the same name. The order of
// the entries does not reach the output, because QJsonObject keeps its keys sorted. The last two
// entries are text and so are written out by hand.
const std::vector<std::pair<const char*, std::function<QJsonValue(SimulationState&)>>> kScalars = {
    I16(nReactionParticles),
    I16(nCalibrated),
    I16(nSide),
    I16(nRunParticles),
    I16(nMolecules),
    I16(nAtomA),
    I16(nAtomB),
    I16(nAtomC),
    I16(nAtomD),
    F32(defaultDiameter),
    F32(baseDiameter),
    F32(diameterRatio),
    F32(moleculeSize),
    F32(sizeFactor),
    F32(speedFactor),
    F32(bondFactor),
    F32(layoutUnit),
    F32(screenScale),
    I16(screenNonStandard),
    F32(boxWidth),
    F32(boxHeight),
    F32(boxDepth),
    F32(boxLeftInset),
    F32(boxTopInset),
    F32(backDx),
    F32(backDy),
    F32(obliqueLength),
    F32(obliqueAngle),
    F32(depthRatio),
    F32(cajaWidth),
    F32(cajaHeight),
    I16(aqueous),
    F32(latticeOriginX),
    F32(latticeOriginY),
    F32(latticeOriginZ),
    F32(plateDiameter),
    I16(plateSide),
    I16(nSettled),
    I16(floorCellI),
    I16(floorCellJ),
    I16(bounced),
    F32(contactRatio),
    F32(pairDistance),
    I16(urnDraws),
    F32(dirAngle1),
    F32(dirAngle2),
    F32(dirAngle2Low),
    F32(dirAngle2High),
    F32(dirCos1),
    F32(dirCos2),
    F32(dirCos3),
    I16(tickCount),
    F32(oxideDiameter),
    I16(countNH3),
    I16(countH2),
    I16(countN2),
    I16(countHI),
    I16(countI2),
    I16(dissolvedB),
    I16(precipitatedB),
    I16(dissolvedC),
    I16(precipitatedC),
    I16(countO2),
    I16(countFeO),
    I16(countFe2),
    I16(countCu2),
    I16(countCuAtoms),
    I16(countZn2),
    I16(countHplus),
    I16(countHgGas),
    RGB(colorFace),
    RGB(colorEdge),
    RGB(colorLiquid),
    RGB(colorSurface),
    RGB(colorOrange),
    RGB(colorPink),
    RGB(colorSky),
    RGB(colorBlue),
    RGB(colorBorder),
    {"reactionCode", [](SimulationState& s) { return QJsonValue(qs(s.reactionCode)); }},
    {"propertiesText", [](SimulationState& s) { return QJsonValue(qs(s.propertiesText)); }},
};

// N comes from the table's type, so the array has the table's full length whatever part of it is
// in use. Integer tables go through double as well, which holds 32-bit integers exactly.
template <class T, int N>
QJsonArray cells(const sim::Table<T, N>& t) {
    QJsonArray a;
    for (int i = 0; i < N; ++i) a.append(double(t[i]));
    return a;
}

// The table counterpart of the scalar macros: the name is both the key and the member that is
// read.
#define TAB(n)                                             \
    {                                                      \
#n, [](SimulationState & s) { return cells(s.n); } \
    }
using TableDump = std::pair<const char*, std::function<QJsonArray(SimulationState&)>>;

// Every table by its name: the bodies', then each kind's atoms, then the rest.
std::vector<TableDump> allTables() {
    // These are plain members of the state, so the macro can name them. The atoms' tables below
    // are reached through a kind index and need a loop.
    std::vector<TableDump> tables = {
        TAB(posX),       TAB(posY),      TAB(posZ),    TAB(velX),        TAB(velY),
        TAB(velZ),       TAB(dirCosX),   TAB(dirCosY), TAB(dirCosZ),     TAB(axisAngle1),
        TAB(axisAngle2), TAB(molRadius), TAB(molDone), TAB(isSolidBall),
    };
    // A throwaway state, made just to ask the atom tables for their names. The list keeps the
    // returned character pointers after this object is gone, so name() has to return text that
    // outlives the table it is called on.
    const auto names = std::make_unique<SimulationState>();
    // Adds six tables for each kind, in the order x, y, z, left, top, radius. The lambda copies k
    // and member because it is called long after the loop has ended, and it reads from the state
    // passed to it, not from the throwaway one.
    for (int k = 0; k < sim::AtomKinds; ++k)
        for (sim::F sim::AtomTables::*member :
             {&sim::AtomTables::x, &sim::AtomTables::y, &sim::AtomTables::z, &sim::AtomTables::left,
              &sim::AtomTables::top, &sim::AtomTables::radius})
            tables.emplace_back(
                (names->atoms.kinds[k].*member).name(),
                [k, member](SimulationState& s) { return cells(s.atoms.kinds[k].*member); });
    // Plain members again, appended after the atoms' tables to keep the grouping described above.
    tables.insert(tables.end(), {
                                    TAB(circleLeft),
                                    TAB(circleTop),
                                    TAB(plateX),
                                    TAB(plateY),
                                    TAB(plateZ),
                                    TAB(plateBallSize),
                                    TAB(settledList),
                                    TAB(partner),
                                    TAB(settled),
                                    TAB(orderList),
                                    TAB(shuffledList),
                                    TAB(savedVelX),
                                    TAB(savedVelY),
                                    TAB(savedVelZ),
                                    TAB(speedUrn),
                                    TAB(plateCellList),
                                });
    // The order matters only to the search in dumpName(), which stops at the first name that
    // matches.
    return tables;
}
const std::vector<TableDump>& tables() {
    // Built on the first call and kept, so that looking up a name does not construct a whole
    // SimulationState each time.
    static const std::vector<TableDump> all = allTables();
    return all;
}

// Writes the properties common to all controls first, then those of its kind. The casts in the
// switch are unchecked and rely on c.kind agreeing with the object's real class; a new kind needs
// a case here before its own properties appear in the dump.
QJsonObject control(tk::Control& c) {
    QJsonObject o;
    o["Left"] = c.left;
    o["Top"] = c.top;
    o["Width"] = c.width;
    o["Height"] = c.height;
    o["Visible"] = c.visible;
    o["FontSize"] = c.font.size;
    o["BackColor"] = rgb(c.backColor);
    // The stacking position is asked of the control at this moment, not read from a stored field
    // like the values above.
    o["ZOrder"] = c.zIndex();
    // What assistive technology reads and the pointer's help, where the control has them.
    if (c.describe)
        o["Spoken"] = qs(c.describe());
    else if (!c.accessibleName.empty())
        o["Spoken"] = qs(c.accessibleName);
    if (!c.toolTip.empty()) o["ToolTip"] = qs(c.toolTip);
    // A describe function wins over the fixed accessibleName. When a control has neither, the
    // "Spoken" key is left out instead of being written empty, and "ToolTip" follows the same
    // rule.
    switch (c.kind) {
        case tk::Kind::Label:
            o["Caption"] = qs(static_cast<tk::Label&>(c).caption);
            break;
        case tk::Kind::Button: {
            auto& b = static_cast<tk::Button&>(c);
            o["Caption"] = qs(b.caption);
            o["Enabled"] = b.enabled;
            // Indexed by the numeric value of the button's icon, so the strings must stand in the
            // order of that enum, with the empty string for value 0. An icon added to the enum
            // needs its string here, or the index runs past the end.
            static const char* const icons[] = {"", "Play", "Pause", "Stop", "Step", "Restart"};
            o["Icon"] = icons[int(b.icon)];
            break;
        }
        case tk::Kind::TextBox:
            o["Text"] = qs(static_cast<tk::TextBox&>(c).text);
            break;
        case tk::Kind::ScrollBar:
            o["Value"] = static_cast<tk::ScrollBar&>(c).value;
            break;
        case tk::Kind::PictureBox:
            o["Picture"] = qs(static_cast<tk::PictureBox&>(c).picture);
            break;
        // The braces give the local reference s its own scope; without them a later case label
        // would jump over its initialisation, which C++ does not allow.
        case tk::Kind::Shape: {
            auto& s = static_cast<tk::Shape&>(c);
            o["FillColor"] = rgb(s.fillColor);
            o["BorderColor"] = rgb(s.borderColor);
            o["BorderWidth"] = s.borderWidth;
            o["Tag"] = qs(s.tag);
            break;
        }
    }
    return o;
}

// The shape shared by a timer asked for by name and the timers listed under "controls" in the full
// dump.
QJsonObject timer(const tk::Timer& t) {
    return QJsonObject{{"Enabled", t.enabled()}, {"Interval", t.interval()}};
}

// Flattens the menu tree into one object keyed by path: an item "Open" under "File" is stored as
// "File > Open", next to an entry for "File" itself. Two items with the same path share one key,
// and the later one replaces the earlier.
void addMenus(QJsonObject& out, const tk::MenuItem& m, const std::string& prefix) {
    for (auto& c : m.items) {
        std::string path = prefix.empty() ? c->plainCaption() : prefix + " > " + c->plainCaption();
        // "Caption" keeps the caption as stored, while the key is made from plainCaption().
        out[qs(path)] = QJsonObject{{"Caption", qs(c->caption)},
                                    {"Enabled", c->enabled},
                                    {"Checked", c->checked},
                                    {"Name", qs(c->name)},
                                    {"Shortcut", qs(c->shortcut)}};
        addMenus(out, *c, path);
    }
}

// The item of a path or name, and whether it and every menu above it are enabled.
const tk::MenuItem* findItem(const tk::MenuItem& m, const std::string& key,
                             const std::string& prefix, bool& enabled) {
    // Searches depth first and returns the first match. The key may be a full path or an item's
    // internal name. When nothing matches, null is returned and enabled keeps the value the caller
    // gave it.
    for (auto& c : m.items) {
        std::string plain = c->plainCaption();
        while (!plain.empty() && plain.back() == ' ') plain.pop_back();
        // Built from the caption without its trailing spaces, so a typed path needs none at the
        // end of a step.
        std::string path = prefix.empty() ? plain : prefix + " > " + plain;
        if (path == key || c->name == key) {
            enabled = c->enabled;
            return c.get();
        }
        // A submenu is entered even when its path does not begin the key, because the key may be a
        // bare name that sits anywhere in the tree.
        if (key.rfind(path + " > ", 0) == 0 || !c->items.empty()) {
            if (const tk::MenuItem* f = findItem(*c, key, path, enabled)) {
                // Applied at each level as the recursion returns. An enabled item inside a
                // disabled menu starts as true at the match and becomes false here, so the "menu"
                // command refuses it as a closed menu would.
                enabled = enabled && c->enabled;
                return f;
            }
        }
    }
    return nullptr;
}

// The chart window's size where the probe opens it, in pixels.
constexpr int kMainWidth = 1366, kMainHeight = 768;

// Lets a window take its size and lay out its parts, as the event loop would.
void settle(QWidget& w) {
    // The first pass delivers events already waiting, such as a resize. Activating the layout then
    // places the children, and the second pass delivers the events this caused. Measuring or
    // grabbing a window before this can show its old geometry.
    QCoreApplication::processEvents();
    if (w.layout()) w.layout()->activate();
    QCoreApplication::processEvents();
}

// Takes QAbstractButton so that it serves whatever button class the panel uses.
QJsonObject button(const QAbstractButton& b) {
    return QJsonObject{{"Caption", b.text()}, {"Enabled", b.isEnabled()}};
}

// An axis's title, its ends, the labels on its ticks as the chart writes them.
QJsonObject axis(const QValueAxis& a, const QChart& chart) {
    // The labels are worked out again from the range, the tick count and the format, since they
    // are not read from the drawn chart.
    QJsonArray labels;
    const QByteArray format = a.labelFormat().toUtf8();
    // "%.Nf" or "%d"; with the chart's own decimal sign where it localises numbers.
    const int decimals = format.startsWith("%.") ? format.mid(2).toInt() : 0;
    // Ticks are spread evenly with both ends included: a range of 0 to 10 with 5 ticks gives 0,
    // 2.5, 5, 7.5 and 10. With a single tick the divisor would be 0, so it is held at 1 and the
    // label is that of the minimum.
    for (int i = 0; i < a.tickCount(); ++i) {
        const double at = a.min() + (a.max() - a.min()) * i / std::max(1, a.tickCount() - 1);
        // "%d" takes a whole number, as the chart rounds it.
        if (chart.localizeNumbers())
            labels.append(format.endsWith('d') ? chart.locale().toString(qRound(at))
                                               : chart.locale().toString(at, 'f', decimals));
        else
            labels.append(format.endsWith('d') ? QString::asprintf(format.constData(), qRound(at))
                                               : QString::asprintf(format.constData(), at));
    }
    return QJsonObject{
        {"Title", a.titleText()}, {"Range", QJsonArray{a.min(), a.max()}}, {"Labels", labels}};
}

// What the chart window shows: its controls' captions and state, the axes,
// the legend, the table of atoms and what a screen reader says of the chart.
QJsonObject chartState(shell::ChartPanel& w) {
    QJsonArray choices;
    for (int i = 0; i < w.axisChoice()->count(); ++i) choices.append(w.axisChoice()->itemText(i));
    // The local array named cells hides the function template of the same name for the rest of
    // this method.
    QJsonArray columns, rows, cells;
    QTableWidget& t = *w.table();
    // A column without a header item gives an empty string instead of being skipped, so positions
    // here still line up with the entries of each row in "Cells".
    for (int c = 0; c < t.columnCount(); ++c)
        columns.append(t.horizontalHeaderItem(c) ? t.horizontalHeaderItem(c)->text() : QString());
    // Rows without a header are treated like columns without one. A missing cell counts as 0, and
    // so does a cell whose text is not a whole number, because toInt() returns 0 when it fails.
    for (int r = 0; r < t.rowCount(); ++r) {
        rows.append(t.verticalHeaderItem(r) ? t.verticalHeaderItem(r)->text() : QString());
        QJsonArray row;
        for (int c = 0; c < t.columnCount(); ++c)
            row.append(t.item(r, c) ? t.item(r, c)->text().toInt() : 0);
        cells.append(row);
    }
    QJsonArray legend;
    // One entry for each series the panel lists, with the colour as "#rrggbb" text taken from the
    // pen that draws it.
    for (const QLineSeries* s : w.series())
        legend.append(QJsonObject{{"Name", s->name()},
                                  {"Colour", s->pen().color().name()},
                                  {"Width", s->pen().widthF()},
                                  {"Points", int(s->count())}});
    // value(0) gives null when the chart has no axis in that direction, and the cast gives null
    // for an axis of another class. Either way the "XAxis" or "YAxis" key is simply absent below.
    auto* x = qobject_cast<QValueAxis*>(w.view()->chart()->axes(Qt::Horizontal).value(0));
    auto* y = qobject_cast<QValueAxis*>(w.view()->chart()->axes(Qt::Vertical).value(0));
    // "Visible" asks whether the panel itself has been hidden, which does not depend on the window
    // around it being on screen.
    QJsonObject o{
        {"Title", w.windowTitle()},
        {"Visible", !w.isHidden()},
        {"Size", QJsonArray{w.width(), w.height()}},
        {"AxisLabel", w.axisLabel()->text()},
        {"AxisChoices", choices},
        {"Axis", w.axisChoice()->currentText()},
        {"WholeRun", QJsonObject{{"Caption", w.wholeRunBox()->text()},
                                 {"Checked", w.wholeRunBox()->isChecked()}}},
        {"TableCaption", w.tableCaption()->text()},
        {"Columns", columns},
        {"Rows", rows},
        {"Cells", cells},
        {"SaveData", button(*w.saveDataButton())},
        {"SaveChart", button(*w.saveChartButton())},
        {"Legend", legend},
        {"Spoken", w.view()->accessibleName()},
        {"Summary", w.view()->accessibleDescription()},
        {"Warning", w.warning()->isVisible() ? w.warning()->text() : QString()},
    };
    if (x) o["XAxis"] = axis(*x, *w.view()->chart());
    if (y) o["YAxis"] = axis(*y, *w.view()->chart());
    return o;
}

}  // namespace

// The order of the steps matters: the services and the callbacks must be in place before the
// start-up form is shown and its timer runs, since from then on the forms' own code is at work.
Probe::Probe(const Options& o) : random_(o.seed, true), timers_(clock_) {
    // The services now point into this object, which is why the destructor has to clear them.
    tk::services() = {&clock_, &random_, &desktop_};
    // The options take the place of what the start-up form would otherwise work with, and must be
    // set before show().
    startUp_.width = o.width;
    startUp_.countFile = o.countFile;
    forms_.push_back(&startUp_);
    // Called by the start-up form when it hands over. The window is wired before load() so that
    // its handlers exist while it loads, and its timers are watched before it is shown. It enters
    // forms_ behind the start-up form, which matters to the "key" command: that one picks the last
    // visible form in the list.
    startUp_.showMain = [this](const window::StartUpResult& r) {
        main_ = std::make_unique<window::Reaccions>();
        shell::WireMainWindow(*main_);
        main_->load(r);
        for (tk::Timer* t : main_->timers) timers_.watch(*t);
        main_->show();
        forms_.push_back(main_.get());
    };
    // The help window joins the dump when it opens.
    current = this;
    // Goes through the file-level pointer and captures nothing, unlike the two callbacks that
    // capture this.
    shell::showNewForm = [](tk::Form& form) { current->addForm(form); };
    // The chart panel is the program's own, in the main window's view offscreen.
    shell::showChart = [this](window::Reaccions& f) {
        // Asking for the view here creates it if no shot or measurement has done so yet.
        tk::FormWindow& view = mainView();
        // The panel is built once, the first time it is asked to be shown. Later calls, including
        // those that hide it, just let the view follow the form's state.
        if (!chart_ && f.panel.shown) {
            // A plain pointer that is not deleted in this class. The panel is handed to the view
            // on the next line, and the destructor drops the pointer after clearing the views.
            chart_ = new shell::ChartPanel(f);
            view.setPanel(chart_, [this](int height) { return chart_->leastWidth(height); });
        }
        // Brings the view into line with the form, and settle() then lets the new sizes take
        // effect, so a command that follows reads a finished layout.
        view.sync();
        settle(view);
    };
    // The start-up form is not covered by the loop in showMain, so its timer is registered by
    // hand. Advancing the clock by 1 ms after show() lets a timer due within that time fire before
    // the first command is read.
    timers_.watch(startUp_.Timer1);
    startUp_.show();
    timers_.advance(1);
}

Probe::~Probe() {
    // Cleared first because the callback captures this and would otherwise reach a probe that is
    // being taken apart.
    shell::showChart = nullptr;
    // The views are built on the forms, so they go here, while the forms still exist, and not at
    // some point during the destruction of the members. chart_ is reset right after, since it
    // pointed into one of them.
    views_.clear();
    chart_ = nullptr;
    tk::services() = {};
}

// Needs the main window to be open: main_ is used without a check. run() makes sure of that before
// it calls a command.
QJsonObject Probe::stateScalars() {
    QJsonObject o;
    for (auto& [name, get] : kScalars) o[name] = get(main_->sim);
    return o;
}

// The empty prefix makes the paths begin with the top-level captions.
QJsonObject Probe::menus() {
    QJsonObject o;
    addMenus(o, main_->menuBar, "");
    return o;
}

tk::FormWindow& Probe::mainView() {
    // Indexing views_ creates an empty slot for a form seen for the first time, which the next
    // lines fill. There is one view per form, shared with viewAt().
    auto& view = views_[main_.get()];
    if (!view) {
        view = std::make_unique<tk::FormWindow>(*main_);
        // The size is set at creation and not on later calls. After "shot 800 600 a.png" the main
        // view therefore stays at 800 by 600 until something resizes it again.
        view->resize(kMainWidth, kMainHeight);
        view->sync();
    }
    return *view;
}

// The window of the form named (the main one by default) at a size, as the view shows it.
tk::FormWindow& Probe::viewAt(int width, int height, const std::string& formName) {
    // A name that matches no form leaves the main window selected, without an error.
    tk::Form* form = main_.get();
    for (tk::Form* fo : forms_)
        if (fo->name == formName) form = fo;
    // A reference, so that filling it stores the view in the map. For the main form this is the
    // same slot mainView() uses, with the chart panel in it if that has been opened.
    auto& view = views_[form];
    if (!view) view = std::make_unique<tk::FormWindow>(*form);
    view->resize(width, height);
    view->sync();
    return *view;
}

// Tries the sources in a fixed order: scalars, tables, the named groups below, timers, and last
// the controls. The first match wins, so a control that shares its name with an earlier source
// cannot be reached through that name. found is set to true at the start and to false only when
// the whole search has failed.
QJsonValue Probe::dumpName(const std::string& name, bool& found) {
    found = true;
    window::Reaccions& f = *main_;
    for (auto& [n, get] : kScalars)
        if (name == n) return get(f.sim);
    for (auto& [n, get] : tables())
        if (name == n) return get(f.sim);
    // One inner array of six numbers for each of the sim::Cells rows, unused rows included.
    if (name == "molTable") {
        QJsonArray rows;
        for (int r = 0; r < sim::Cells; ++r) {
            QJsonArray row;
            for (int c = 0; c < 6; ++c) row.append(f.sim.molTable(r, c));
            rows.append(row);
        }
        return rows;
    }
    // upper() is the last valid index, not a count, hence the <= in both loops: an upper() of 4
    // gives 5 rows of 5.
    if (name == "floorGrid") {
        QJsonArray rows;
        for (int i = 0; i <= f.sim.floorGrid.upper(); ++i) {
            QJsonArray row;
            for (int j = 0; j <= f.sim.floorGrid.upper(); ++j)
                row.append(f.sim.floorGrid.get(i, j));
            rows.append(row);
        }
        return rows;
    }
    // Fields of the window itself, not of the simulation state, so they are missing from kScalars
    // and from the full dump. The pointers are taken anew at each call because they refer to the
    // current main window.
    const std::pair<const char*, float*> fields[] = {
        {"layoutHeight", &f.layoutHeight},  {"upperHeight", &f.upperHeight},
        {"drawTopInset", &f.drawTopInset},  {"cronoStart", &f.cronoStart},
        {"cronoNow", &f.cronoNow},          {"cronoMinutes", &f.cronoMinutes},
        {"cronoSeconds", &f.cronoSeconds},  {"cronoHundredths", &f.cronoHundredths},
        {"cronoNextTick", &f.cronoNextTick}};
    for (auto& [n, p] : fields)
        if (name == n) return double(*p);
    if (name == "markingOn") return int(f.markingOn);
    // Both lists are kept by the probe's own desktop, so what the program would have shown or
    // opened can be read here. The condition is repeated in the loop to pick the list.
    if (name == "messages" || name == "opened") {
        QJsonArray a;
        for (auto& s : name == "messages" ? desktop_.messages : desktop_.opened) a.append(qs(s));
        return a;
    }
    if (name == "clipboard") return qs(desktop_.clipboard);
    if (name == "menus") return menus();
    // The columns are looked up from recordedCode, not from reactionCode. "rows" is a count; the
    // rows themselves are written by the csv and xlsx commands.
    if (name == "series") {
        // The recorded species and how many ticks are kept.
        QJsonArray columns{"pas", engine::kCsvTimeColumn};
        for (const engine::Species& s : engine::RecordedSpecies(f.sim.recordedCode))
            columns.append(qs(s.name));
        return QJsonObject{{"columns", columns}, {"rows", f.sim.recorder.rows()}};
    }
    // The comparisons with 0 give true or false here, unlike the flags among the scalars, which
    // come out as numbers. The three energies are computed by the engine at the time of the call.
    if (name == "conditions") {
        // The run's temperature and activation energy, and the encounters so far.
        const sim::SimulationState& s = f.sim;
        return QJsonObject{{"temperature", double(s.temperature)},
                           {"speedScale", double(s.speedScale)},
                           {"activation", s.activationOn != 0},
                           {"catalyst", s.catalystOn != 0},
                           {"activationKJ", engine::ActivationKJ(s)},
                           {"threshold", engine::ActivationThreshold(s)},
                           {"thermalEnergy", engine::ThermalEnergy(s)},
                           {"reacted", int(s.encountersReacted)},
                           {"turnedBack", int(s.encountersTurnedBack)},
                           {"recorded", qs(s.recordedConditions)},
                           {"fileTag", qs(s.recordedConditionsTag)}};
    }
    // Measured afresh at each request from the current bodies, so two requests with a tick between
    // them may differ.
    if (name == "energies") {
        // The histogram of the bodies' kinetic energies now, with the threshold.
        engine::EnergyHistogram h;
        engine::MeasureEnergies(f.sim, h);
        QJsonArray counts;
        for (int c : h.counts) counts.append(c);
        return QJsonObject{{"binWidth", h.binWidth},
                           {"counts", counts},
                           {"bodies", h.bodies},
                           {"threshold", h.threshold},
                           {"shareAbove", h.shareAbove},
                           {"reacted", int(h.reacted)},
                           {"turnedBack", int(h.turnedBack)}};
    }
    // The text is written into a buffer of the size the engine declares, and read back as UTF-8.
    if (name == "pace") {
        // How the animation keeps to the clock, and what the window says of it.
        char warning[engine::kPaceTextSize];
        engine::PaceWarning(f, warning);
        return QJsonObject{{"behind", f.sim.pacer.behind()},
                           {"ticksPerSecond", f.sim.pacer.ticksPerSecond()},
                           {"dropped", double(f.sim.pacer.dropped())},
                           {"warning", QString::fromUtf8(warning)}};
    }
    // Covers the main window's timers; the start-up form's own timer is not in this list.
    for (tk::Timer* t : f.timers)
        if (t->name == name) return timer(*t);
    // A control, or every member of a control array.
    QJsonArray members;
    // In the main window a control matches by its bare name or its full name, which tells the
    // members of an array apart. In the other forms the bare name is the one that counts here.
    for (tk::Form* form : forms_) {
        if (auto* r = dynamic_cast<window::Reaccions*>(form)) {
            r->forEachControl([&](tk::Control& c) {
                if (c.name == name || c.fullName() == name) members.append(control(c));
            });
        } else {
            for (tk::Control* c : form->registry)
                if (c->name == name) members.append(control(*c));
        }
    }
    // A single match is returned as an object, with one exception. If the control has an index of
    // 0 or more it belongs to a control array, and the caller gets an array of one, so the shape
    // does not change with the number of members. A name with a bracket asks for one member and
    // skips this test.
    if (members.size() == 1 && name.find('(') == std::string::npos) {
        bool isArray = false;
        f.forEachControl([&](tk::Control& c) {
            if (c.name == name && c.index >= 0) isArray = true;
        });
        if (!isArray) return members[0];
    }
    // What is left is a control array, or several controls of the same name. One match for a name
    // with a bracket, such as "X(2)", comes back as the bare object.
    if (!members.isEmpty())
        return members.size() == 1 && name.find('(') != std::string::npos ? members[0]
                                                                          : QJsonValue(members);
    found = false;
    return {};
}

// With names, the object holds just those, and a name not found is present with the value null, so
// a misspelt name shows up. Without names it holds the full state.
QJsonObject Probe::dump(const std::vector<std::string>& names) {
    QJsonObject o;
    if (!names.empty()) {
        for (auto& n : names) {
            bool found = false;
            QJsonValue v = dumpName(n, found);
            o[qs(n)] = found ? v : QJsonValue(QJsonValue::Null);
        }
        return o;
    }
    window::Reaccions& f = *main_;
    // The scalars lie at the top level of the object and the rest under keys of their own. Tables,
    // series, conditions, energies and pace are left out and have to be asked for by name.
    QJsonObject state = stateScalars();
    for (auto it = state.begin(); it != state.end(); ++it) o[it.key()] = it.value();
    QJsonObject controls;
    // Controls from all open forms share one object keyed by full name, so where two forms use the
    // same name the form opened later replaces the earlier entry.
    for (tk::Form* form : forms_) {
        if (auto* r = dynamic_cast<window::Reaccions*>(form)) {
            r->forEachControl([&](tk::Control& c) { controls[qs(c.fullName())] = control(c); });
        } else {
            for (tk::Control* c : form->registry) controls[qs(c->fullName())] = control(*c);
        }
    }
    // Timers are listed among the controls, although dumpName() looks them up separately.
    for (tk::Timer* t : f.timers) controls[qs(t->name)] = timer(*t);
    o["controls"] = controls;
    o["menus"] = menus();
    // Required by the signature and not read: the two names asked for below are known to
    // dumpName().
    bool found;
    o["messages"] = dumpName("messages", found);
    o["opened"] = dumpName("opened", found);
    o["clipboard"] = qs(desktop_.clipboard);
    return o;
}

// Each entry holds the command's name, its help line and the function that runs it. A null
// function marks the command that ends the session. The lambdas without captures get the probe as
// an argument, so one table serves every probe.
const std::vector<Probe::Command>& Probe::commands() {
    static const std::vector<Command> table = {
        {"quit", "quit   ends the probe, as the end of its input does", nullptr},
        {"menu",
         "menu NAME | menu CAPTION > CAPTION   a menu item by its name or its path of captions",
         [](Probe&, Call& call) {
             window::Reaccions& f = call.f;
             std::string path = call.rest();
             // Starts as false and is filled in by findItem(), which reports an item as enabled
             // only if the menus above it are enabled too.
             bool enabled = false;
             const tk::MenuItem* m = findItem(f.menuBar, path, "", enabled);
             if (!m) {
                 call.err << "no menu item " << path << "\n";
             } else if (!enabled) {
                 call.err << "menu item " << path << " is disabled\n";
             } else if (m->onClick) {
                 // An item without a handler, such as one that just opens a submenu, does nothing
                 // and gives no message.
                 m->onClick();
             }
         }},
        {"advance",
         "advance MS   the timers fire on time; the animation runs the ticks the clock owes",
         [](Probe& self, Call& call) {
             // Without a number the value stays 0.
             long ms = 0;
             call.in >> ms;
             self.timers_.advance(ms);
         }},
        {"stall", "stall MS   the clock moves on and no timer fires, as on a busy machine",
         [](Probe& self, Call& call) {
             // Read like the argument of "advance"; the difference is that the ticks missed become
             // a debt, which the "pace" dump can show afterwards.
             long ms = 0;
             call.in >> ms;
             self.timers_.stall(ms);
         }},
        {"tick", "tick N   N ticks, the clock standing",
         [](Probe&, Call& call) {
             window::Reaccions& f = call.f;
             // "tick" alone runs one tick, because reading at the end of the line leaves n
             // unchanged. Text that is not a number sets n to 0 and runs none.
             long n = 1;
             call.in >> n;
             // The timer is checked before each tick, so a run that ends and stops its timer on
             // tick 3 of 10 gets no more. The handler is called directly, without moving the
             // probe's clock.
             for (long i = 0; i < n && f.tmrRellotge.enabled(); ++i)
                 if (f.tmrRellotge.onTick) f.tmrRellotge.onTick();
         }},
        {"click", "click X Y   a click in the container at X Y twips",
         [](Probe&, Call& call) {
             window::Reaccions& f = call.f;
             // Coordinates left out stay 0. The handler is called directly with the left button,
             // so no view is needed.
             float x = 0, y = 0;
             call.in >> x >> y;
             if (f.Caja->onMouseDown) f.Caja->onMouseDown(tk::MouseButton::Left, 0, x, y);
         }},
        {"scroll", "scroll V   the speed control set to V",
         [](Probe&, Call& call) {
             window::Reaccions& f = call.f;
             int v = 0;
             call.in >> v;
             // Goes through setValue() and does not write the field, so that the control can react
             // as it does to a user's change.
             f.VScrollVel->setValue(v);
         }},
        {"button", "button NAME   a button pressed",
         [](Probe& self, Call& call) {
             std::string name = call.rest();
             tk::Control* c = nullptr;
             // Asks the forms in the order they were opened and keeps the first control found.
             for (tk::Form* form : self.forms_)
                 if (!c) c = form->findControl(name);
             // The kind is tested before the cast to Button in the next branch, which depends on
             // it.
             if (!c || c->kind != tk::Kind::Button)
                 call.err << "no button " << name << "\n";
             else if (!static_cast<tk::Button*>(c)->enabled)
                 call.err << "button " << name << " is disabled\n";
             else if (c->onClick)
                 c->onClick();
         }},
        {"key", "key NAME   a key by its Qt name (key Space, key Ctrl+R) to the window on top",
         [](Probe& self, Call& call) {
             // To the window on top, as a key pressed on the keyboard goes.
             std::string name = call.rest();
             // Turns the typed name into the toolkit's own spelling; an empty result means the key
             // is not known.
             std::string key = tk::keyName(name);
             tk::Form* top = nullptr;
             // Runs through the whole list, so the form opened last among those visible and loaded
             // gets the key.
             for (tk::Form* form : self.forms_)
                 if (form->visible && form->loaded) top = form;
             if (key.empty())
                 call.err << "no key " << name << "\n";
             else if (top && !top->pressKey(key))
                 call.err << "key " << key << " does nothing in " << top->name << "\n";
         }},
        {"dump",
         "dump [NAME ...]   one line of JSON: the state, or the parts named (series, pace, a "
         "control)",
         [](Probe& self, Call& call) {
             // Names are split at blanks. A full menu path cannot be asked for here; "dump menus"
             // returns the menus together.
             std::vector<std::string> names;
             std::string n;
             while (call.in >> n) names.push_back(n);
             // The compact form has no line breaks, so a reader can take one line as one complete
             // answer.
             call.out
                 << QJsonDocument(self.dump(names)).toJson(QJsonDocument::Compact).toStdString()
                 << "\n";
         }},
        {"shot", "shot WIDTH HEIGHT FILE [FORM]   the window rendered at that size as a PNG",
         [](Probe& self, Call& call) {
             // shot WIDTH HEIGHT FILE [FORM]: the window rendered as a person would see it.
             int w = 0, h = 0;
             // The file name ends at the first blank, unlike in "csv" and "xlsx", because a form's
             // name may follow it. formName stays empty when left out, which selects the main
             // window.
             std::string file, formName;
             call.in >> w >> h >> file >> formName;
             // grab() renders the widget into a pixmap without needing it on screen. No format is
             // given to save(), so Qt chooses it from the file's suffix: a PNG needs a name ending
             // in .png.
             if (!self.viewAt(w, h, formName).grab().save(QString::fromStdString(file)))
                 call.err << "cannot write " << file << "\n";
         }},
        {"csv", "csv PATH   the run's data file, as \"Desa les dades...\" writes it",
         [](Probe& self, Call& call) {
             window::Reaccions& f = call.f;
             // csv PATH: the file "Desa les dades…" would write.
             const std::string path = call.rest();
             if (path.empty())
                 call.err << "csv needs a file\n";
             else if (!shell::SaveData(f, path, self.rowsEveryMs_))
                 call.err << "cannot write " << path << "\n";
         }},
        {"rows",
         "rows step|0.1|1   the rows of the next csv and xlsx: every step, or one every 0.1 s or 1 "
         "s",
         [](Probe& self, Call& call) {
             // rows step|0.1|1: the rows of the next csv and xlsx, as the save
             // dialog's choice: every step, or one every 0.1 s or 1 s.
             const std::string choice = call.rest();
             // The interval in milliseconds between rows, with 0 for every step. The choice is
             // compared as text, so "0.10" is refused. A refused choice leaves the previous one in
             // force for later files.
             const std::pair<const char*, uint32_t> choices[] = {
                 {"step", 0}, {"0.1", 100}, {"1", 1000}};
             bool known = false;
             for (const auto& [name, ms] : choices)
                 if (choice == name) {
                     self.rowsEveryMs_ = ms;
                     known = true;
                 }
             if (!known) call.err << "rows takes step, 0.1 or 1\n";
         }},
        {"xlsx", "xlsx PATH   the same data as a workbook with its chart",
         [](Probe& self, Call& call) {
             window::Reaccions& f = call.f;
             // xlsx PATH: the workbook "Desa les dades…" would write, dated now.
             const std::string path = call.rest();
             // The clock is read once and split up afterwards. Reading it separately for the date
             // and the time could join one day's date to the next day's hour around midnight.
             const QDateTime now = QDateTime::currentDateTime();
             const shell::DateTime when{now.date().year(),   now.date().month(),
                                        now.date().day(),    now.time().hour(),
                                        now.time().minute(), now.time().second()};
             if (path.empty())
                 call.err << "xlsx needs a file\n";
             else if (!shell::SaveWorkbook(f, path, when, self.rowsEveryMs_))
                 call.err << "cannot write " << path << "\n";
         }},
        {"chart",
         "chart dump | axis time|steps | whole on|off | shot W H FILE | picture FILE   the chart "
         "panel",
         [](Probe& self, Call& call) { self.chart(call.in, call.out, call.err); }},
        {"version", "version   the release the programs print for --version",
         [](Probe&, Call& call) {
             // version: the release the programs print for --version.
             call.out << tk::programVersion() << "\n";
         }},
        {"lines",
         "lines NAME   a control's text laid out in lines at the design size, and whether it fits",
         [](Probe& self, Call& call) {
             // lines NAME: a control's text laid out at the design size, as the view paints it.
             std::string name = call.rest();
             // The first match is kept. In the main window a bare name also finds element 0 of a
             // control array, since an index of 0 or less is accepted, while other elements need
             // their full name. In the other forms findControl() decides.
             tk::Control* c = nullptr;
             for (tk::Form* form : self.forms_)
                 if (auto* r = dynamic_cast<window::Reaccions*>(form))
                     r->forEachControl([&](tk::Control& k) {
                         if (!c && (k.fullName() == name || (k.index <= 0 && k.name == name)))
                             c = &k;
                     });
                 else if (!c)
                     c = form->findControl(name);
             tk::TextPlacement at;
             // The placement is filled in by the call and may be used only when that returns true.
             if (!c || !tk::textPlacement(*c, at)) {
                 call.err << "no text of " << name << "\n";
             } else {
                 // Lays the text out in design units, without a view or its scale, so the result
                 // does not depend on the size of a previous shot.
                 const tk::TextLayout l =
                     tk::layoutText(c->font, *at.text, at.width, at.align, at.wrap);
                 QJsonArray lines;
                 for (const tk::TextLine& line : l.lines) {
                     // start and length are positions in the control's text, so each line is cut
                     // from the original string.
                     lines.append(
                         QJsonObject{{"text", qs(at.text->substr(line.start, line.length))},
                                     {"x", line.x},
                                     {"y", line.y},
                                     {"width", line.width}});
                 }
                 QJsonObject o{{"area", QJsonArray{at.left, at.top, at.width, at.height}},
                               {"lineHeight", l.lineHeight},
                               {"lines", lines},
                               {"fits", tk::textFits(l, at)}};
                 call.out << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() << "\n";
             }
         }},
        {"texts",
         "texts WIDTH HEIGHT [FORM]   every text that picture shows: its box and its em in pixels",
         [](Probe& self, Call& call) {
             // texts WIDTH HEIGHT [FORM]: every text the window shows when shot at that size,
             // the menu bar's included: its box and its em in pixels of the picture.
             int w = 0, h = 0;
             std::string formName;
             call.in >> w >> h >> formName;
             tk::FormWindow& view = self.viewAt(w, h, formName);
             // Pixels per design unit at the requested size: an em of 12 units at a scale of 1.5
             // is reported as 18.
             const double k = view.scale();
             // Control rectangles are relative to the canvas. Adding its offset makes them
             // relative to the whole window, the same origin as in the picture "shot" writes.
             const QPoint canvasAt = view.canvas()->mapTo(&view, QPoint(0, 0));
             QJsonArray texts;
             auto add = [&](const QString& text, const QRectF& box, double em) {
                 texts.append(
                     QJsonObject{{"text", text},
                                 {"box", QJsonArray{box.x(), box.y(), box.width(), box.height()}},
                                 {"em", em}});
             };
             // A std::function because the lambda calls itself. An invisible container is skipped
             // together with its children, even those marked visible, as nothing of them is
             // painted.
             std::function<void(const tk::Container&)> walk = [&](const tk::Container& box) {
                 for (tk::Control* c : box.children()) {
                     if (!c->visible) continue;
                     tk::TextPlacement at;
                     if (tk::textPlacement(*c, at) && !at.text->empty())
                         add(qs(*at.text), view.canvas()->controlRect(*c).translated(canvasAt),
                             tk::designEm(c->font) * k);
                     // Picture boxes are the containers that can lie inside a form, so they are
                     // entered after their own text has been handled.
                     if (c->kind == tk::Kind::PictureBox) walk(*static_cast<tk::PictureBox*>(c));
                 }
             };
             walk(view.form());
             // The menu bar is a Qt widget outside the form's controls, and just its top-level
             // captions are listed. The pattern removes an "&" that is not followed by another:
             // "&File" becomes "File" and "A && B" becomes "A & B".
             if (auto* bar = view.findChild<QMenuBar*>(); bar && bar->isVisible())
                 for (QAction* a : bar->actions())
                     add(QString(a->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))),
                         QRectF(bar->actionGeometry(a).translated(bar->mapTo(&view, QPoint(0, 0)))),
                         QFontInfo(bar->font()).pixelSize());
             call.out << QJsonDocument(texts).toJson(QJsonDocument::Compact).toStdString() << "\n";
         }},
        {"pixel", "pixel X Y   the colour of the container at X Y twips",
         [](Probe&, Call& call) {
             window::Reaccions& f = call.f;
             float x = 0, y = 0;
             call.in >> x >> y;
             // Asks the container for the colour directly, in its own twips, so the size of a view
             // plays no part.
             tk::Rgb c = f.Caja->point(x, y);
             call.out << "[" << c.r << ", " << c.g << ", " << c.b << "]\n";
         }},
    };
    return table;
}

// Returns false when the session should end and true otherwise, also after an error, so a faulty
// line does not stop a script.
bool Probe::run(const std::string& line, std::ostream& out, std::ostream& err) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // Blank lines and lines whose first word begins with "#" are passed over, which lets scripts
    // carry comments.
    if (cmd.empty() || cmd[0] == '#') return true;
    const Command* command = nullptr;
    for (const Command& k : commands())
        if (cmd == k.name) command = &k;
    // Tested before the check for the main window, so "quit" works even if that window has not
    // opened.
    if (command && !command->run) return false;
    // The commands take a reference to the main window, so none of them may run before it exists.
    if (!main_) {
        err << "the main window is not open\n";
        return true;
    }
    window::Reaccions& f = *main_;
    // Gives what is left of the line after the words already read, without its leading spaces: for
    // "csv  my file.csv" it returns "my file.csv". Trailing spaces stay part of the result. It
    // consumes the stream, so a command can use it once.
    auto rest = [&] {
        std::string r;
        std::getline(in, r);
        size_t a = r.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : r.substr(a);
    };
    // An exception from a command is reported as an error line, and the probe goes on to the next
    // command.
    try {
        if (command) {
            Call call{f, in, out, err, rest};
            command->run(*this, call);
        } else {
            err << "unknown command " << cmd << "\n";
        }
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
    }
    // A quit code of 0 or more means the program itself asked to quit during the command, for
    // example through a menu item, and ends the session as "quit" does.
    if (desktop_.quitCode >= 0) return false;
    // A program reading the answers through a pipe gets them now, before it has to send its next
    // line.
    out.flush();
    return true;
}

void Probe::chart(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string what;
    in >> what;
    // chart_ is set by the showChart callback, so the panel must have been opened through the
    // program before these commands work.
    if (!chart_) {
        err << "the chart window is not open\n";
        return;
    }
    shell::ChartPanel& w = *chart_;
    // Read as the window stands after the ticks run so far.
    w.catchUp();
    if (what == "dump") {
        out << QJsonDocument(chartState(w)).toJson(QJsonDocument::Compact).toStdString() << "\n";
    } else if (what == "axis") {
        // chart axis time|steps: the horizontal axis's choice.
        std::string axis;
        in >> axis;
        // The positions 0 and 1 depend on the order in which the panel fills its choice list, with
        // time first.
        if (axis == "time" || axis == "steps")
            w.axisChoice()->setCurrentIndex(axis == "time" ? 0 : 1);
        else
            err << "chart axis needs time or steps\n";
    } else if (what == "whole") {
        // chart whole on|off: "Tota la durada".
        std::string whole;
        in >> whole;
        // Set through the check box, so the panel reacts to it as to a change made by hand.
        if (whole == "on" || whole == "off")
            w.wholeRunBox()->setChecked(whole == "on");
        else
            err << "chart whole needs on or off\n";
    } else if (what == "shot") {
        // chart shot WIDTH HEIGHT FILE: the panel at that size, as a person
        // would see it; then back in its band of the main window.
        int width = 0, height = 0;
        std::string file;
        in >> width >> height >> file;
        // Words that are not numbers leave a size of 0 and are refused here, before the panel has
        // been resized.
        if (width <= 0 || height <= 0 || file.empty()) {
            err << "chart shot needs a width, a height and a file\n";
            return;
        }
        // The panel is first given its new size, then brought up to date at that size, and settled
        // again because its contents may have changed the layout. Grabbing earlier could catch
        // parts still placed for the old size.
        w.resize(width, height);
        settle(w);
        w.catchUp();
        settle(w);
        if (!w.grab().save(qs(file))) err << "cannot write " << file << "\n";
        // Done whether or not the file could be written, so the main window's layout is restored
        // in both cases.
        mainView().sync();
    } else if (what == "picture") {
        // chart picture FILE: the picture "Desa el gràfic…" would write.
        std::string file;
        // Skips the blanks after the subcommand and takes the rest of the line, so this path may
        // contain spaces, while the one for "chart shot" may not.
        std::getline(in >> std::ws, file);
        if (file.empty())
            err << "chart picture needs a file\n";
        else if (!w.savePicture(file))
            err << "cannot write " << file << "\n";
    } else {
        err << "unknown chart command " << what << "\n";
    }
}

}  // namespace probe
