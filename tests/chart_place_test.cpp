// The chart window on the classroom's screens: where it opens over a
// maximised main window, and that every one of its controls shows its text
// whole there, in every language of the interface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QValueAxis>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "shell/Chart.h"
#include "shell/qt/ChartWindow.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/qt/FormView.h"

namespace {

// A screen of the classroom, in the pixels Qt lays windows out in (a screen
// at twice the scale has half as many), with the profile the simulator takes
// on it and what the chart window must leave in view there besides the
// container (on the smaller screens it lies over the counters and the
// chronometer's box).
struct Screen {
    const char* name;
    int width, height;
    float profile;
    bool equationInView, countersInView, chronoInView;
};
const Screen kScreens[] = {
    {"1366x768", 1366, 768, 1.125f, true, false, false},
    {"1280x800", 1280, 800, 1.125f, true, false, false},
    {"1280x1024", 1280, 1024, 1.125f, true, false, false},
    {"1600x900", 1600, 900, 1.125f, true, true, false},
    {"1920x1080", 1920, 1080, 1.125f, true, true, true},
    {"3840x2160", 3840, 2160, 1.125f, true, true, true},
};
// 1920x1080 at scale 2: its pixels of the layout, each two of the screen's.
const Screen kScaledScreen = {"1920x1080 at scale 2", 960, 540, 1.0f, true, false, false};

// A reaction chosen with the pictures of the program's folder, as the
// program loads them.
struct Running {
    Running(LoadedWindow& w, const char* reaction) {
        const QString saved = QDir::currentPath();
        EXPECT_TRUE(QDir::setCurrent(BRENOVA_APP_DIR));
        bench::ChooseReaction(w.f, reaction);
        QDir::setCurrent(saved);
    }
};

// The simulator maximised on a screen with a reaction running, and the chart
// window opened and placed by it as the program does.
struct OnScreen {
    OnScreen(const Screen& screen, const char* reaction)
        : w(screen.profile, 400), running(w, reaction), chart(w.f) {
        view.resize(screen.width, screen.height);
        view.move(0, 0);
        view.show();
        view.sync();
        clear = chart.clearOf(view);
        chart.place(QRect(0, 0, screen.width, screen.height), view.frameGeometry(), clear);
        placed = chart.geometry();
        chart.show();
        QApplication::processEvents();
    }
    LoadedWindow w;
    Running running;
    tk::FormWindow view{w.f};
    shell::ChartWindow chart;
    shell::ChartClear clear;
    QRect placed;
};

shell::ScreenRect Frame(const QRect& inside) {
    // The frame the placement allows for: a title bar and borders.
    return {inside.left() - 8, inside.top() - 32, inside.width() + 16, inside.height() + 40};
}

void ExpectPlaced(const Screen& screen) {
    {
        SCOPED_TRACE(screen.name);
        // What each screen leaves in view is set for the Catalan texts; a
        // longer translation may need the counters' room too, as the
        // placement allows (its texts are checked whole in every language).
        ForcedLanguage catalan;
        OnScreen s(screen, "NaClAgNO3");
        ASSERT_GT(s.clear.container.width, 100);
        ASSERT_GT(s.clear.equation.height, 10);
        ASSERT_EQ(s.clear.counters.size(), 5u);
        const shell::ScreenRect frame = Frame(s.chart.geometry());
        // It keeps the size it was given: nothing in it needed more.
        EXPECT_EQ(s.chart.geometry(), s.placed);
        EXPECT_GE(frame.left, 0);
        EXPECT_GE(frame.top, 0);
        EXPECT_LE(frame.right(), screen.width);
        EXPECT_LE(frame.bottom(), screen.height);
        EXPECT_FALSE(frame.overlaps(s.clear.container));
        if (screen.equationInView) {
            EXPECT_FALSE(frame.overlaps(s.clear.equation));
        }
        bool counters = true;
        for (const shell::ScreenRect& c : s.clear.counters)
            counters = counters && !frame.overlaps(c);
        if (screen.countersInView) {
            EXPECT_TRUE(counters);
        }
        ASSERT_GT(s.clear.chrono.width, 100);
        if (screen.chronoInView) {
            EXPECT_FALSE(frame.overlaps(s.clear.chrono));
        }
    }
}

TEST(ChartPlace, LeavesTheContainerAndWhereTheScreenAllowsTheEquationAndTheCounters) {
    for (const Screen& screen : kScreens) ExpectPlaced(screen);
}

TEST(ChartPlace, BesideAMainWindowThatLeavesRoom) {
    const shell::ScreenRect screen{0, 0, 1920, 1080}, main{0, 0, 960, 1080};
    shell::ChartClear clear;
    clear.container = {100, 100, 600, 600};
    const shell::ScreenRect beside = shell::ChartPlace(screen, main, clear, {{0, 0, 500, 400}});
    EXPECT_FALSE(Frame(QRect(beside.left, beside.top, beside.width, beside.height)).overlaps(main));
    EXPECT_LE(beside.right() + 8, screen.right());
    EXPECT_GE(beside.width, 500);
    // A window that needs more than the free column goes over the main
    // window, clear of its container.
    const shell::ScreenRect over = shell::ChartPlace(screen, main, clear, {{0, 0, 1000, 400}});
    EXPECT_TRUE(over.overlaps(main));
    EXPECT_FALSE(
        Frame(QRect(over.left, over.top, over.width, over.height)).overlaps(clear.container));
    EXPECT_GE(over.width, 1000);
}

// Where the free parts of the main window are a long column and a wide band,
// it takes the band, where its text can be larger, though the column is the
// larger part.
TEST(ChartPlace, OverTheMainWindowTakesThePartWhereItsTextCanBeLargest) {
    const shell::ScreenRect screen{0, 0, 1920, 1080};
    shell::ChartClear clear;
    clear.container = {300, 0, 1620, 730};
    const shell::ScreenRect at = shell::ChartPlace(screen, screen, clear, {{0, 0, 250, 250}});
    EXPECT_GE(at.top, clear.container.bottom());
    EXPECT_GT(at.width, at.height);
}
// The text a control shows: its mnemonic's "&" is not drawn.
QString Shown(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

// Every failure names the control, its text and the room it had.
std::string Cut(const QWidget* w, const QString& text, int room, int needed) {
    return (w->accessibleName().isEmpty() ? std::string(w->metaObject()->className())
                                          : w->accessibleName().toStdString()) +
           " \"" + text.toStdString() + "\": " + std::to_string(room) + " px for " +
           std::to_string(needed);
}

// Each visible control of the window, its text measured with its own font
// against the room its own style gives the text, and its place in the window.
void ExpectEveryTextWhole(shell::ChartWindow& window) {
    const QRect inside = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QFontMetrics m = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QString text = Shown(label->text());
            const QRect room = label->contentsRect();
            EXPECT_GE(room.width(), m.horizontalAdvance(text))
                << Cut(w, text, room.width(), m.horizontalAdvance(text));
            EXPECT_GE(room.height(), m.height()) << Cut(w, text, room.height(), m.height());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button);
            const QString text = Shown(button->text());
            EXPECT_GE(room.width(), m.horizontalAdvance(text))
                << Cut(w, text, room.width(), m.horizontalAdvance(text));
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(box);
            o.text = box->text();
            const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, box);
            const QString text = Shown(box->text());
            EXPECT_GE(room.width(), m.horizontalAdvance(text))
                << Cut(w, text, room.width(), m.horizontalAdvance(text));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(combo);
            o.editable = false;
            const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                              QStyle::SC_ComboBoxEditField, combo);
            // Whichever is chosen shows whole.
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_GE(room.width(), m.horizontalAdvance(combo->itemText(i))) << Cut(
                    w, combo->itemText(i), room.width(), m.horizontalAdvance(combo->itemText(i)));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            const auto* table = qobject_cast<QTableWidget*>(header->parentWidget());
            if (!table) continue;
            const QFontMetrics hm(header->font());
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
            for (int i = 0; i < header->count(); ++i) {
                const QTableWidgetItem* item = header->orientation() == Qt::Horizontal
                                                   ? table->horizontalHeaderItem(i)
                                                   : table->verticalHeaderItem(i);
                if (!item) continue;
                const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(i)
                                                                         : header->width();
                EXPECT_GE(room - margin, hm.horizontalAdvance(item->text()))
                    << Cut(w, item->text(), room - margin, hm.horizontalAdvance(item->text()));
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    if (!item) continue;
                    const QFontMetrics tm(table->font());
                    EXPECT_GE(table->columnWidth(c) - 6, tm.horizontalAdvance(item->text())) << Cut(
                        w, item->text(), table->columnWidth(c), tm.horizontalAdvance(item->text()));
                }
        } else {
            continue;
        }
        EXPECT_TRUE(inside.contains(at)) << Cut(w, "", at.right(), inside.right());
    }
    // The axes' titles along their plot, where the chart would shorten them.
    QChart* chart = window.view()->chart();
    const QRectF plot = chart->plotArea();
    for (QAbstractAxis* axis : chart->axes()) {
        const int along =
            axis->orientation() == Qt::Horizontal ? int(plot.width()) : int(plot.height());
        const int needed = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
        EXPECT_GE(along, needed) << "axis \"" << axis->titleText().toStdString() << "\": " << along
                                 << " px for " << needed;
    }
    // And the titles as the chart draws them: it shortens a title with "..."
    // where its own measure of the text finds too little room.
    QStringList drawn;
    for (QGraphicsItem* item : chart->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            drawn << text->toPlainText();
    for (QAbstractAxis* axis : chart->axes())
        EXPECT_TRUE(drawn.contains(axis->titleText()))
            << "axis \"" << axis->titleText().toStdString() << "\" drawn as \""
            << drawn.join("\", \"").toStdString() << "\"";
}

void ExpectWholeInEveryLanguage(const Screen* begin, const Screen* end) {
    const struct {
        tk::Language language;
        const char* name;
    } languages[] = {{tk::Language::Catalan, "ca"},
                     {tk::Language::Spanish, "es"},
                     {tk::Language::English, "en"}};
    for (const auto& l : languages) {
        ForcedLanguage forced(l.language);
        for (const Screen* screen = begin; screen != end; ++screen)
            for (const char* reaction : bench::ReactionCodes()) {
                SCOPED_TRACE(std::string(l.name) + ", " + screen->name + ", " + reaction);
                OnScreen s(*screen, reaction);
                ExpectEveryTextWhole(s.chart);
                // Both axes: the steps' title is another text.
                s.chart.axisChoice()->setCurrentIndex(1);
                QApplication::processEvents();
                ExpectEveryTextWhole(s.chart);
                // Later in the run, with other labels along the axes.
                s.chart.axisChoice()->setCurrentIndex(0);
                s.w.env.timers.watch(s.w.f.tmrRellotge);
                for (int i = 0; i < 150; ++i) s.w.env.timers.advance(s.w.f.tmrRellotge.interval());
                s.w.env.clock.nowMs += shell::ChartModel::kMinIntervalMs;
                s.chart.refresh();
                QApplication::processEvents();
                ExpectEveryTextWhole(s.chart);
                EXPECT_EQ(s.chart.geometry(), s.placed);
            }
    }
}

TEST(ChartPlace, EveryControlShowsItsTextWholeOnEveryScreenInEveryLanguage) {
    ExpectWholeInEveryLanguage(std::begin(kScreens), std::end(kScreens));
}

// At scale 2 the test runs again in a program of its own started at that
// scale (Qt takes the scale only when it starts), and checks there.
TEST(ChartPlace, AtScaleTwoOnAFullHdScreenTooPlacedAndWhole) {
    if (qApp->devicePixelRatio() == 2) {
        ExpectPlaced(kScaledScreen);
        ExpectWholeInEveryLanguage(&kScaledScreen, &kScaledScreen + 1);
        return;
    }
    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    scaled.setProcessEnvironment(env);
    scaled.setProcessChannelMode(QProcess::MergedChannels);
    scaled.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=ChartPlace.AtScaleTwoOnAFullHdScreenTooPlacedAndWhole"});
    ASSERT_TRUE(scaled.waitForFinished(120000));
    const QString output = QString::fromUtf8(scaled.readAll());
    EXPECT_EQ(scaled.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
