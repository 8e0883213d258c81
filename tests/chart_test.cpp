// The chart panel: its lines are the recorded data, its table the atoms of
// each element, it updates at most ten times a second and not while frozen,
// its colours stand out from the plot, its files are written whole or not at
// all, and the Qt view draws exactly the model.
#include "shell/Chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "shell/Labels.h"
#include "shell/qt/ChartPanel.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/Formulas.h"
#include "toolkit/qt/FormView.h"

namespace {

using shell::ChartLine;
using shell::ChartModel;

// The count a line shows at a tick: its polyline there.
double LineAt(const ChartLine& line, uint32_t tick) {
    const std::vector<shell::ChartPoint>& p = line.points;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        if (tick < p[i].tick || tick > p[i + 1].tick) continue;
        const double t = double(tick - p[i].tick) / double(p[i + 1].tick - p[i].tick);
        return p[i].count + t * (p[i + 1].count - p[i].count);
    }
    return p.size() == 1 && p[0].tick == tick ? p[0].count : -1;
}

class ChartOfARun : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        bench::ChooseReaction(w.f, GetParam());
        w.env.timers.watch(w.f.tmrRellotge);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) w.env.timers.advance(w.f.tmrRellotge.interval());
    }
    LoadedWindow w;
};

TEST_P(ChartOfARun, ItsLinesAreTheRecordedCountsAtEveryTick) {
    ticks(900);
    ChartModel m;
    m.rebuild(w.f);
    const sim::Recorder& r = w.s.recorder;
    ASSERT_GT(r.changes(), 1) << "nothing reacted";
    const std::vector<engine::Species> species = engine::RecordedSpecies(GetParam());
    ASSERT_EQ(m.lines().size(), species.size());
    for (size_t i = 0; i < species.size(); ++i) {
        EXPECT_EQ(m.lines()[i].name, species[i].name);
        EXPECT_EQ(m.lines()[i].label, shell::DisplayName(species[i].name));
        EXPECT_EQ(m.lines()[i].points.back().tick, 900u);
        EXPECT_EQ(LineAt(m.lines()[i], 0), r.first()[i]) << "the run start";
    }
    r.forEachRow([&](uint32_t tick, uint32_t, const int16_t* counts) {
        for (size_t i = 0; i < m.lines().size(); ++i)
            ASSERT_EQ(LineAt(m.lines()[i], tick), counts[i])
                << m.lines()[i].name << ", tick " << tick;
    });
    EXPECT_EQ(m.maxTick(), 900u);

    // The table: the atoms at the start and now, equal, and as the recording counts them.
    const std::vector<engine::ElementCount> start = engine::ElementTotals(GetParam(), r.first());
    ASSERT_EQ(m.elements().size(), start.size());
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(m.elements()[i].symbol, start[i].symbol);
        EXPECT_EQ(m.elements()[i].start, start[i].atoms);
        EXPECT_EQ(m.elements()[i].now, start[i].atoms);
    }
}

// Each point stands at its tick's own animation time, also when the speed
// changed during the run, so the ticks do not all last the same.
TEST_P(ChartOfARun, ItsPointsStandAtTheirTicksAnimationTime) {
    ticks(300);
    tk::ScrollBar& speed = *w.f.VScrollVel;
    speed.setValue(speed.value == speed.min ? speed.max : speed.min);
    ticks(600);
    ChartModel m;
    m.rebuild(w.f);
    std::map<uint32_t, uint32_t> msOf{{0, 0}};  // the run start
    w.s.recorder.forEachRow([&](uint32_t tick, uint32_t ms, const int16_t*) { msOf[tick] = ms; });
    ASSERT_GT(msOf.size(), 1u);
    ASSERT_NE(msOf.rbegin()->second / msOf.rbegin()->first, msOf[300] / 300)
        << "the speed did not change the ticks' length";
    for (const shell::ChartLine& line : m.lines())
        for (const shell::ChartPoint& p : line.points) {
            ASSERT_EQ(msOf.count(p.tick), 1u) << line.name << ", tick " << p.tick;
            EXPECT_EQ(p.ms, msOf[p.tick]) << line.name << ", tick " << p.tick;
        }
}

TEST_P(ChartOfARun, TheWindowDrawsTheModel) {
    shell::ChartPanel window(w.f);
    window.resize(900, 600);
    window.show();
    ticks(400);
    w.env.clock.nowMs += ChartModel::kMinIntervalMs;
    window.refresh();
    const ChartModel& m = window.model();
    ASSERT_EQ(m.lines().back().points.back().tick, 400u);
    ASSERT_EQ(window.series().size(), m.lines().size());
    for (size_t i = 0; i < m.lines().size(); ++i) {
        const ChartLine& line = m.lines()[i];
        const QLineSeries* s = window.series()[i];
        EXPECT_EQ(s->name().toStdString(), shell::DisplayName(line.name));
        EXPECT_EQ(s->pen().color(), QColor(line.colour.r, line.colour.g, line.colour.b));
        ASSERT_EQ(size_t(s->count()), line.points.size()) << line.name;
        // Seconds of animation time by default, steps when chosen.
        for (size_t k = 0; k < line.points.size(); ++k)
            EXPECT_EQ(s->at(int(k)), QPointF(line.points[k].ms / 1000.0, line.points[k].count));
    }
    window.axisChoice()->setCurrentIndex(1);
    for (size_t i = 0; i < m.lines().size(); ++i) {
        const ChartLine& line = m.lines()[i];
        for (size_t k = 0; k < line.points.size(); ++k)
            EXPECT_EQ(window.series()[i]->at(int(k)),
                      QPointF(line.points[k].tick, line.points[k].count));
    }
    QTableWidget* table = window.table();
    ASSERT_EQ(size_t(table->columnCount()), m.elements().size());
    for (size_t i = 0; i < m.elements().size(); ++i) {
        EXPECT_EQ(table->horizontalHeaderItem(int(i))->text().toStdString(),
                  m.elements()[i].symbol);
        EXPECT_EQ(table->item(0, int(i))->text().toLong(), m.elements()[i].start);
        EXPECT_EQ(table->item(1, int(i))->text().toLong(), m.elements()[i].now);
    }
    // The summary a screen reader reads: every species now, then at the start
    // ("Molècules N H 3: 46, abans 0" in Catalan), in the interface's language.
    const std::string summary = window.view()->accessibleDescription().toStdString();
    for (const ChartLine& line : m.lines()) {
        const std::string now = tk::spokenFormulas(shell::DisplayName(line.name)) + ": " +
                                std::to_string(line.points.back().count) + ", ";
        const size_t at = summary.find(now);
        ASSERT_NE(at, std::string::npos) << summary;
        const std::string rest = summary.substr(at, summary.find(';', at) - at);
        const std::string start = " " + std::to_string(line.points.front().count);
        EXPECT_EQ(rest.substr(rest.size() - std::min(rest.size(), start.size())), start) << summary;
    }
    EXPECT_FALSE(window.view()->accessibleName().isEmpty());
    EXPECT_FALSE(window.table()->accessibleName().isEmpty());
    // The legend names every line as a student reads it.
    QStringList legend;
    for (const QLabel* l : window.legend()->findChildren<QLabel*>())
        if (!l->text().isEmpty()) legend << l->text();
    for (const ChartLine& line : m.lines())
        EXPECT_TRUE(legend.contains(QString::fromStdString(shell::DisplayName(line.name))))
            << line.name;

    // The picture: a title band, then the chart as the window shows it, at twice its size.
    const QImage whole = window.picture();
    ASSERT_EQ(whole.width(), window.view()->width() * 2);
    const int band = whole.height() - window.view()->height() * 2 - window.legend()->height() * 2;
    ASSERT_GT(band, 0);
    const QImage picture = whole.copy(0, band, whole.width(), window.view()->height() * 2);
    const QImage shown = window.view()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage halved =
        picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    double difference = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = halved.pixelColor(x, y);
            difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                          std::abs(a.blue() - b.blue());
        }
    EXPECT_LT(difference / (3.0 * shown.width() * shown.height()), 8.0);
}

INSTANTIATE_TEST_SUITE_P(Reactions, ChartOfARun, testing::ValuesIn(bench::ReactionCodes()),
                         [](const testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param);
                         });

TEST(Chart, UpdatesAtMostTenTimesASecondAndNotWhileFrozen) {
    LoadedWindow w;
    shell::Reaccions& f = w.f;
    bench::ChooseReaction(f, "HgO");
    w.env.timers.watch(f.tmrRellotge);
    ChartModel m;
    EXPECT_TRUE(m.update(f, w.env.clock.nowMs));
    w.env.timers.advance(50);
    EXPECT_FALSE(m.update(f, w.env.clock.nowMs)) << "50 ms after the last update";
    w.env.timers.advance(50);
    EXPECT_TRUE(m.update(f, w.env.clock.nowMs));
    EXPECT_EQ(m.maxTick(), 10u);
    ASSERT_FALSE(m.lines().empty());
    EXPECT_EQ(m.lines()[0].points.back().tick, 2u);

    f.menu.AccionsCongelar->onClick();
    w.env.timers.advance(5000);
    EXPECT_FALSE(m.update(f, w.env.clock.nowMs)) << "frozen";
    f.menu.AccionsCongelar->onClick();

    // A new run with an option: the chart starts again.
    f.menu.EinesAugmentar->onClick();
    EXPECT_TRUE(m.update(f, w.env.clock.nowMs));
    EXPECT_TRUE(m.lines()[0].points.empty());
    w.env.timers.advance(300);
    EXPECT_TRUE(m.update(f, w.env.clock.nowMs));
    const uint32_t ticks = m.lines()[0].points.back().tick;
    ASSERT_GT(ticks, 0u);
    // The initial situation: the run's lines stay until the next run starts.
    f.menu.AccionsInici->onClick();
    w.env.timers.advance(200);
    m.rebuild(f);
    ASSERT_FALSE(m.lines().empty());
    EXPECT_EQ(m.lines()[0].points.back().tick, ticks);
    EXPECT_FALSE(m.elements().empty());
    EXPECT_EQ(m.reactionCode(), "HgO");
}

// Keys alone reach the save buttons: Tab from the amounts' table goes on to
// the next control instead of walking its cells.
TEST(Chart, TabFromTheTableReachesTheSaveButtons) {
    LoadedWindow w;
    bench::ChooseReaction(w.f, "HgO");
    shell::ChartPanel chart(w.f);
    chart.show();
    auto* table = chart.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    table->setFocus();
    ASSERT_EQ(chart.focusWidget(), table);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(table, &tab);
    EXPECT_NE(chart.focusWidget(), table);
    EXPECT_NE(qobject_cast<QPushButton*>(chart.focusWidget()), nullptr)
        << "the focus is on "
        << (chart.focusWidget() ? chart.focusWidget()->metaObject()->className() : "nothing");
}

// The chart, the keyboard's first stop, shows when it has the focus: its
// edge takes the highlight colour, and gives it up with the focus.
TEST(Chart, TheChartShowsItHasTheFocus) {
    LoadedWindow w;
    bench::ChooseReaction(w.f, "HgO");
    shell::ChartPanel chart(w.f);
    chart.show();
    chart.activateWindow();
    QApplication::setActiveWindow(&chart);
    const QColor highlight = chart.palette().color(QPalette::Highlight);
    // Across the middle from the left: the chart's colour just inside where
    // the window's own colour ends.
    auto edge = [&chart] {
        QCoreApplication::processEvents();
        const QImage shot = chart.view()->grab().toImage();
        const QColor window = chart.palette().color(QPalette::Window);
        const int y = shot.height() / 2;
        int x = 0;
        while (x < shot.width() / 4 && shot.pixelColor(x, y) == window) ++x;
        return shot.pixelColor(x + 2, y);
    };
    chart.view()->setFocus();
    ASSERT_TRUE(chart.view()->hasFocus());
    EXPECT_EQ(edge(), highlight);
    chart.axisChoice()->setFocus();
    ASSERT_FALSE(chart.view()->hasFocus());
    EXPECT_NE(edge(), highlight);
}

// Return, Enter and Space each press the save button that has the focus: its
// dialog opens (and is closed again here).
TEST(Chart, TheKeysPressTheSaveButtons) {
    ForcedLanguage catalan(tk::Language::Catalan);
    LoadedWindow w;
    bench::ChooseReaction(w.f, "HgO");
    shell::ChartPanel chart(w.f);
    chart.show();
    const struct {
        Qt::Key key;
        const char* button;
        const char* dialog;
    } cases[] = {{Qt::Key_Return, "Desa les dades…", "Desa les dades"},
                 {Qt::Key_Enter, "Desa el gràfic…", "Desa el gràfic"},
                 {Qt::Key_Space, "Desa les dades…", "Desa les dades"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* button = nullptr;
        for (QPushButton* b : chart.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(c.button)) button = b;
        ASSERT_NE(button, nullptr);
        button->setFocus();
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->windowTitle();
                dialog->reject();
            }
        });
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
        QCoreApplication::sendEvent(button, &release);
        // Had the key done nothing, the timer goes off here, with no dialog.
        QCoreApplication::processEvents();
        EXPECT_EQ(opened.toStdString(), c.dialog);
    }
}

// A name the program derives from the one typed (the workbook's suffix in
// place of ".csv", or added to a bare name) is asked about before an existing
// file of that name is replaced, as a typed one is.
TEST(Chart, ADerivedNameIsAskedAboutBeforeAFileIsReplaced) {
    ForcedLanguage catalan(tk::Language::Catalan);
    LoadedWindow w;
    bench::ChooseReaction(w.f, "HgO");
    shell::ChartPanel chart(w.f);
    chart.show();
    const struct {
        const char* typed;
        const char* existing;
        QMessageBox::StandardButton answer;
        bool asked;
        bool replaced;
    } cases[] = {{"dades2.csv", "dades2.xlsx", QMessageBox::No, true, false},
                 {"informe", "informe.xlsx", QMessageBox::No, true, false},
                 {"dades2.csv", "dades2.xlsx", QMessageBox::Yes, true, true},
                 // Nothing of the derived name: nothing to ask, the workbook is written.
                 {"nou.csv", "altre.xlsx", QMessageBox::No, false, false}};
    const QString xlsx = QCoreApplication::translate("shell::Chart", "Llibre d'Excel (*.xlsx)");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + (c.answer == QMessageBox::Yes ? "yes" : "no"));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString existing = dir.filePath(c.existing);
        {
            QFile f(existing);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        QString question;
        // The question comes up inside the dialog's accept; it is answered there.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(c.answer)->click();
            }
        });
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir.path());
            dialog->selectNameFilter(xlsx);
            dialog->selectFile(c.typed);
            answer.start();
            static_cast<QDialog*>(dialog)->accept();
            answer.stop();
            // A refused name leaves the dialog open.
            if (dialog->isVisible()) dialog->reject();
        });
        chart.saveDataButton()->click();
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        EXPECT_EQ(!question.isEmpty(), c.asked) << question.toStdString();
        if (c.asked) {
            EXPECT_TRUE(question.contains(c.existing)) << question.toStdString();
        } else {
            EXPECT_TRUE(QFileInfo::exists(dir.filePath("nou.xlsx")))
                << "the workbook takes the chosen type's suffix";
        }
        EXPECT_EQ(now != "old", c.replaced)
            << (w.env.desktop.messages.empty() ? "" : w.env.desktop.messages.back());
        if (c.replaced) {
            EXPECT_TRUE(now.startsWith("PK")) << "a workbook is a zip archive";
        }
    }
}

// The save dialog of "Desa les dades…" offers the rows to write under the
// type of file, every step first; the choice made there is what is written,
// as a data file and as a workbook.
TEST(Chart, TheSaveDialogWritesTheRowsChosenInIt) {
    ForcedLanguage catalan(tk::Language::Catalan);
    LoadedWindow w;
    bench::ChooseReaction(w.f, "NH3");
    w.env.timers.watch(w.f.tmrRellotge);
    for (int t = 0; t < 250; ++t) w.env.timers.advance(w.f.tmrRellotge.interval());
    const uint32_t elapsed = w.s.recorder.elapsedMs();
    shell::ChartPanel chart(w.f);
    chart.show();
    const struct {
        int choice;  // the row of the list chosen; -1 leaves it as it opens
        const char* file;
        size_t lines;  // the header and the rows
    } cases[] = {
        {-1, "dades.csv", size_t(w.s.recorder.rows()) + 2},
        {1, "dades.csv", elapsed / 100 + 2},
        {2, "dades.csv", elapsed / 1000 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* rows = dialog->findChild<QComboBox*>("rows");
            ASSERT_NE(rows, nullptr);
            for (int i = 0; i < rows->count(); ++i) offered << rows->itemText(i);
            EXPECT_EQ(rows->currentIndex(), 0) << "every step is the default";
            if (c.choice >= 0) rows->setCurrentIndex(c.choice);
            dialog->setDirectory(dir.path());
            dialog->selectFile(c.file);
            static_cast<QDialog*>(dialog)->accept();
        });
        chart.saveDataButton()->click();
        EXPECT_EQ(offered, QStringList({"Cada pas de la simulació", "Una cada 0,1 s de l'animació",
                                        "Una cada 1 s de l'animació"}));
        QFile f(dir.filePath(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        EXPECT_EQ(size_t(lines.size()) - 1, c.lines);  // the last line ends the file
        if (c.choice == 2) {
            EXPECT_TRUE(lines[2].startsWith("20,1000,")) << lines[2].toStdString();
        }
    }
}

TEST(Chart, ALineUnderAnEqualOneIsDrawnWider) {
    LoadedWindow w;
    bench::ChooseReaction(w.f, "NaClAgNO3");
    w.env.timers.watch(w.f.tmrRellotge);
    for (int i = 0; i < 300; ++i) w.env.timers.advance(w.f.tmrRellotge.interval());
    ChartModel m;
    m.rebuild(w.f);
    std::map<std::string, int> covered;
    for (const ChartLine& line : m.lines()) covered[line.name] = line.covered;
    // Chloride and silver ions precipitate in pairs; there are as many sodium as nitrate ions.
    const std::map<std::string, int> want = {
        {"Ions totals", 0},    {"Ions Na+ (dsó)", 1}, {"Ions Cl- (dsó)", 1}, {"Ions Cl- (sol)", 1},
        {"Ions Ag+ (dsó)", 0}, {"Ions Ag+ (sol)", 0}, {"Ions NO3- (dsó)", 0}};
    EXPECT_EQ(covered, want);
}

TEST(Chart, EveryLineStandsOutFromThePlotInItsOwnHue) {
    for (const char* code : bench::ReactionCodes()) {
        for (const engine::Species& s : engine::RecordedSpecies(code)) {
            const tk::Rgb c = shell::ReadableOn(s.colour, ChartModel::kPlot);
            EXPECT_GE(shell::ContrastRatio(c, ChartModel::kPlot), 3.0) << code << " " << s.name;
            // Darkened, never shifted: each channel scaled by the same factor.
            EXPECT_LE(c.r, s.colour.r);
            EXPECT_LE(c.g, s.colour.g);
            EXPECT_LE(c.b, s.colour.b);
            const int top = std::max({s.colour.r, s.colour.g, s.colour.b});
            const double k = double(std::max({c.r, c.g, c.b})) / top;
            EXPECT_NEAR(c.r, s.colour.r * k, 1.0) << code << " " << s.name;
            EXPECT_NEAR(c.g, s.colour.g * k, 1.0) << code << " " << s.name;
            EXPECT_NEAR(c.b, s.colour.b * k, 1.0) << code << " " << s.name;
        }
    }
    // A colour that already stands out stays as it is.
    EXPECT_EQ(shell::ReadableOn(tk::Rgb(0, 60, 255), ChartModel::kPlot), tk::Rgb(0, 60, 255));
}

// The axes fit what they show: the lines reach past half of each axis, at a
// step of 1, 2 or 5 times a power of ten, and the counts stay below the top.
TEST(Chart, AxesFitTheirLines) {
    const struct Case {
        long value;
        bool roomAbove;
        int max, intervals;
    } cases[] = {
        {0, false, 1, 1},     {10, false, 10, 5},     {210, false, 250, 5},
        {630, false, 700, 7}, {1000, false, 1000, 5}, {100001, false, 120000, 6},
        {1, true, 2, 2},      {81, true, 100, 5},     {400, true, 450, 9},
        {399, true, 400, 8},  {34, true, 35, 7},
    };
    for (const Case& c : cases) {
        const shell::AxisScale a = shell::NiceAxis(c.value, c.roomAbove);
        EXPECT_EQ(a.max, c.max) << c.value;
        EXPECT_EQ(a.intervals, c.intervals) << c.value;
    }
}

// The horizontal axis reaches a little past the last change of any count,
// grows with the run until then, and shows the whole run when asked; in
// seconds of animation time or in steps. A run of 50 ms ticks whose counts
// change at ticks 100 and 400, then stay.
TEST(Chart, TheAxisRangeFollowsTheLastChange) {
    LoadedWindow w;
    bench::ChooseReaction(w.f, "NH3");
    sim::Recorder& r = w.s.recorder;
    int16_t counts[4] = {40, 0, 10, 30};
    r.start(4, counts);
    ChartModel m;
    const struct Checkpoint {
        uint32_t tick;
        double steps, seconds, wholeSteps, wholeSeconds;
    } checkpoints[] = {
        {50, 50, 2.5, 50, 2.5},       // nothing changed yet: the run so far
        {100, 100, 5, 100, 5},        // the first change, at the latest tick
        {110, 110, 5.5, 110, 5.5},    // growing with the run past it
        {400, 400, 20, 400, 20},      // the last change
        {450, 450, 22.5, 450, 22.5},  // still growing
        {1400, 480, 24, 1400, 70},    // a fifth past the last change, and then it stays
    };
    for (const Checkpoint& c : checkpoints) {
        while (r.ticks() < c.tick) {
            if (r.ticks() + 1 == 100 || r.ticks() + 1 == 400) {
                counts[0] = int16_t(counts[0] - 2);
                counts[1] = int16_t(counts[1] + 2);
            }
            r.tick(counts, 50);
        }
        m.rebuild(w.f);
        const struct {
            ChartModel::Axis axis;
            bool whole;
            double want;
        } views[] = {{ChartModel::Axis::Steps, false, c.steps},
                     {ChartModel::Axis::Time, false, c.seconds},
                     {ChartModel::Axis::Steps, true, c.wholeSteps},
                     {ChartModel::Axis::Time, true, c.wholeSeconds}};
        for (const auto& v : views) {
            m.setAxis(v.axis);
            m.setWholeRun(v.whole);
            EXPECT_DOUBLE_EQ(m.rangeEnd(), v.want)
                << "tick " << c.tick << (v.axis == ChartModel::Axis::Time ? " s" : " steps")
                << (v.whole ? ", whole run" : "");
        }
    }
    // The axis ends at a round value at or just past it, with the decimals it needs.
    // Fewer steps where asked (a narrow plot), still round.
    const struct {
        double value;
        int most;
        double max;
        int intervals, decimals;
    } ranges[] = {{480, 8, 500, 5, 0},   {24, 8, 25, 5, 0},   {0.35, 8, 0.35, 7, 2},
                  {1, 8, 1, 5, 1},       {70, 8, 70, 7, 0},   {1000, 4, 1000, 2, 0},
                  {1000, 1, 1000, 1, 0}, {130, 3, 150, 3, 0}, {130, 2, 200, 2, 0}};
    for (const auto& c : ranges) {
        const shell::AxisRange a = shell::NiceRange(c.value, c.most);
        EXPECT_DOUBLE_EQ(a.max, c.max) << c.value;
        EXPECT_EQ(a.intervals, c.intervals) << c.value;
        EXPECT_EQ(a.decimals, c.decimals) << c.value;
    }
}

// "Eines > Gràfic" (Ctrl+G) shows the chart panel and hides it again.
TEST(Chart, ItsMenuItemShowsAndHidesThePanel) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    LoadedWindow w;
    bench::ChooseReaction(w.f, "NH3");
    int opened = 0;
    shell::showChart = [&opened](shell::Reaccions&) { ++opened; };
    const tk::MenuItem* item = w.f.menu.EinesGrafic;
    EXPECT_EQ(item->caption, "Gràfic");
    EXPECT_EQ(item->shortcut, "Ctrl+G");
    EXPECT_EQ(w.f.menu.Eines->items.back().get(), item);
    // It shows the panel, checked in the menu, and hides it again.
    item->onClick();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(w.f.panel.shown);
    EXPECT_TRUE(item->checked);
    w.f.pressKey("Ctrl+G");
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(w.f.panel.shown);
    EXPECT_FALSE(item->checked);
    shell::showChart = nullptr;
}

TEST(Chart, ProposesADatedNameWithoutColons) {
    EXPECT_EQ(shell::ProposedName("NaClAgNO3", {2026, 3, 9, 8, 5, 7}, "csv"),
              "Brenova - NaClAgNO3 2026-03-09 08.05.07.csv");
}

TEST(Chart, AFailedSaveSaysSoAndLeavesNoFile) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    LoadedWindow w;
    bench::ChooseReaction(w.f, "HI");
    QTemporaryDir dir;
    QFile blocker(dir.filePath("fitxer"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* name;
        std::string path;
        std::string bytes;
        const char* cause;
    } cases[] = {
        {"folder that is a file", dir.filePath("fitxer/dades.csv").toStdString(), "x",
         "no és una carpeta"},
        {"folder that does not exist", dir.filePath("cap/dades.csv").toStdString(), "x",
         "la carpeta no existeix"},
        {"a folder under the name", dir.path().toStdString(), "x", "ja hi ha una carpeta"},
        {"a picture that could not be encoded", dir.filePath("grafic.png").toStdString(), "",
         "No s'ha pogut preparar"},
    };
    for (const Case& c : cases) {
        w.env.desktop.messages.clear();
        EXPECT_FALSE(shell::SaveBytes(c.path, c.bytes)) << c.name;
        ASSERT_EQ(w.env.desktop.messages.size(), 1u) << c.name;
        const std::string& m = w.env.desktop.messages[0];
        EXPECT_EQ(m.substr(0, m.find('\n')), "El procés requerit ha fallat") << c.name;
        EXPECT_NE(m.find(c.path), std::string::npos) << m;
        EXPECT_NE(m.find(c.cause), std::string::npos) << m;
    }
    EXPECT_FALSE(shell::SaveData(w.f, dir.filePath("fitxer/dades.csv").toStdString()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"fitxer"});

    // A good save writes exactly the data file.
    const std::string good = dir.filePath("dades.csv").toStdString();
    ASSERT_TRUE(shell::SaveData(w.f, good));
    QFile file(QString::fromStdString(good));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), engine::CsvText(w.f));
}

}  // namespace

namespace {

// The labels the chart has drawn under its plot, left to right; with `settle`
// after the event loop has laid the chart out again, without it as they are
// the moment the window has updated.
QStringList DrawnTimeLabels(shell::ChartPanel& w, bool settle) {
    if (settle) QCoreApplication::processEvents();
    const QRectF plot = w.view()->chart()->plotArea();
    const QString title = w.view()->chart()->axes(Qt::Horizontal).value(0)->titleText();
    std::vector<std::pair<double, QString>> found;
    for (QGraphicsItem* item : w.view()->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText() == title) continue;
        const QRectF r = text->sceneBoundingRect();
        if (r.top() >= plot.bottom() - 1 && r.top() <= plot.bottom() + 2 * r.height())
            found.push_back({r.center().x(), text->toPlainText()});
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& f : found) out << f.second;
    return out;
}

}  // namespace

// While a run grows and after a restart, the time axis is labelled from 0 in
// round steps, with the decimal sign of the interface's language, as soon as
// the window updates and after the event loop has laid it out again.
TEST(Chart, TheTimeAxisCountsInRoundStepsFromZero) {
    const struct {
        tk::Language language;
        const char* code;
    } languages[] = {{tk::Language::Catalan, "ca"},
                     {tk::Language::Spanish, "es"},
                     {tk::Language::English, "en"}};
    for (const auto& l : languages) {
        ForcedLanguage forced(l.language);
        const QLocale locale{QString::fromLatin1(l.code)};
        LoadedWindow w;
        bench::ChooseReaction(w.f, "NH3");
        w.env.timers.watch(w.f.tmrRellotge);
        shell::ChartPanel window(w.f);
        window.resize(900, 600);
        window.show();
        std::set<int> decimalsSeen;
        auto run = [&](int updates) {
            for (int u = 0; u < updates; ++u) {
                for (int i = 0; i < 3; ++i) w.env.timers.advance(w.f.tmrRellotge.interval());
                w.env.clock.nowMs += ChartModel::kMinIntervalMs;
                window.refresh();
                // Round steps up to the range's end, as many as leave every label whole.
                const shell::AxisRange x = window.xRange();
                const shell::AxisRange nice =
                    shell::NiceRange(window.model().rangeEnd(), x.intervals);
                EXPECT_EQ(x.max, nice.max);
                EXPECT_EQ(x.intervals, nice.intervals);
                QStringList want;
                for (int i = 0; i <= x.intervals; ++i)
                    want << locale.toString(i * x.max / x.intervals, 'f', x.decimals);
                decimalsSeen.insert(x.decimals);
                // And the other axis writes a number at each of its steps.
                const auto* y =
                    qobject_cast<QValueAxis*>(window.view()->chart()->axes(Qt::Vertical).value(0));
                const QRectF plot = window.view()->chart()->plotArea();
                int numbers = 0;
                for (QGraphicsItem* item : window.view()->scene()->items()) {
                    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                    if (text && text->isVisible() &&
                        text->sceneBoundingRect().center().x() < plot.left() &&
                        text->sceneBoundingRect().top() < plot.bottom() - 1 &&
                        !text->toPlainText().isEmpty() && text->toPlainText() != y->titleText())
                        ++numbers;
                }
                ASSERT_EQ(numbers, y->tickCount()) << l.code;
                for (bool settle : {false, true})
                    ASSERT_EQ(DrawnTimeLabels(window, settle).join(' ').toStdString(),
                              want.join(' ').toStdString())
                        << l.code << ", " << window.model().rangeEnd() << " s"
                        << (settle ? ", laid out again" : "");
            }
        };
        run(40);
        w.f.menu.AccionsReiniciar->onClick();
        run(40);
        // The run passes from tenths to whole seconds.
        EXPECT_EQ(decimalsSeen, (std::set<int>{0, 1})) << l.code;
    }
}
