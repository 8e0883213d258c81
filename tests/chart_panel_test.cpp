// The chart panel in the main window on the classroom's screens: how the
// canvas is shared, that the panel covers no control of the form, and that
// every one of the panel's controls shows its text whole there, in every
// language of the interface.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "shell/Chart.h"
#include "shell/qt/ChartPanel.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/PanelSplit.h"
#include "toolkit/qt/FormView.h"

namespace {

// The canvas shared with the panel, headless: hidden, the layout is centred as
// it always was; shown, the layout goes left and the panel takes the rest, the
// layout scaled down only where the band beside it is too narrow.
TEST(PanelSplit, TheLayoutMakesRoomForThePanelOnlyWhereItMust) {
    const double vw = 15360, vh = 11520;  // a 4:3 layout
    const struct {
        const char* name;
        double width, height;
        bool shown;
        int least;
        double scale, formLeft;
        int panelLeft, panelWidth;
    } cases[] = {
        // Hidden: the one scale that fits, centred in the width left over.
        {"hidden, wide", 1920, 1050, false, 400, 1050 / vh, (1920 - vw * 1050 / vh) / 2, 0, 0},
        {"hidden, 4:3", 1024, 740, false, 400, 740 / vh, (1024 - vw * 740 / vh) / 2, 0, 0},
        // A wide band: the scale stays, the panel takes all of the rest.
        {"wide band", 1920, 1050, true, 400, 1050 / vh, 0, 1400, 520},
        // Too narrow: the layout shrinks until the panel has its least width.
        {"narrow band", 1024, 740, true, 400, 624 / vw, 0, 624, 400},
        // Never below a quarter of its scale: the panel has what is left.
        {"too narrow", 400, 300, true, 390, 300 / vh / 4, 0, 100, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tk::PanelSplit s =
            tk::splitCanvas(c.width, c.height, float(vw), float(vh), c.shown, c.least);
        EXPECT_NEAR(s.scale, c.scale, 1e-12);
        EXPECT_NEAR(s.formLeft, c.formLeft, 1e-6);
        EXPECT_EQ(s.panelLeft, c.panelLeft);
        EXPECT_EQ(s.panelWidth, c.panelWidth);
        if (c.shown) {
            // The layout ends where the panel begins.
            EXPECT_LE(vw * s.scale, s.panelLeft);
            EXPECT_GT(vw * s.scale, s.panelLeft - 1);
        }
    }
}

// A screen of the classroom, in the pixels Qt lays windows out in (a screen
// at twice the scale has half as many), with the profile the simulator takes
// on it.
struct Screen {
    const char* name;
    int width, height;
    float profile;
};
const Screen kScreens[] = {
    {"1024x768", 1024, 768, 1.0f},     {"1366x768", 1366, 768, 1.125f},
    {"1280x800", 1280, 800, 1.125f},   {"1280x1024", 1280, 1024, 1.125f},
    {"1920x1080", 1920, 1080, 1.125f}, {"3840x2160", 3840, 2160, 1.125f},
};
// 1920x1080 at scale 2: its pixels of the layout, each two of the screen's.
const Screen kScaledScreen = {"1920x1080 at scale 2", 960, 540, 1.0f};

// A reaction chosen with the pictures of the program's folder, as the
// program loads them.
void Choose(LoadedWindow& w, const char* reaction) {
    const QString saved = QDir::currentPath();
    EXPECT_TRUE(QDir::setCurrent(BRENOVA_APP_DIR));
    bench::ChooseReaction(w.f, reaction);
    QDir::setCurrent(saved);
}

// The simulator maximised on a screen with a reaction running, its speed bar
// and chronometer shown, and the chart panel shown by "Eines > Gràfic" as the
// program shows it.
struct OnScreen {
    OnScreen(const Screen& screen, const char* reaction, int count = 400)
        : w(screen.profile, count) {
        Choose(w, reaction);
        w.f.menu.EinesVel->onClick();
        w.f.menu.EinesCrono->onClick();
        chart = new shell::ChartPanel(w.f);
        view.setPanel(chart, [this](int height) { return chart->leastWidth(height); });
        shell::showChart = [this](shell::Reaccions&) { view.sync(); };
        // Shown maximised on the test's screen, then given the screen's size.
        w.f.show();
        view.sync();
        view.setWindowState(Qt::WindowNoState);
        view.resize(screen.width, screen.height);
        view.move(0, 0);
        w.f.menu.EinesGrafic->onClick();
        QApplication::processEvents();
        view.sync();
    }
    ~OnScreen() { shell::showChart = nullptr; }
    LoadedWindow w;
    tk::FormWindow view{w.f};
    shell::ChartPanel* chart = nullptr;  // the view's
};

// Every control of the form that shows lies left of the panel and inside the
// canvas: the panel covers none of it.
void ExpectNothingCovered(OnScreen& s) {
    tk::FormCanvas& canvas = *s.view.canvas();
    ASSERT_TRUE(s.w.f.panel.shown);
    ASSERT_FALSE(s.chart->isHidden());
    const QRect panel = s.chart->geometry();
    EXPECT_EQ(panel.right(), canvas.geometry().right());
    EXPECT_GE(panel.width(), s.w.f.panel.leastWidth);
    for (tk::Control* c : s.w.f.children()) {
        if (!c->visible || c->width <= 0 || c->height <= 0) continue;
        QRectF r = canvas.controlRect(*c).translated(canvas.pos());
        EXPECT_LE(r.right(), panel.left() + 0.5) << c->fullName();
        EXPECT_GE(r.left(), canvas.x() - 0.5) << c->fullName();
        EXPECT_LE(r.bottom(), canvas.geometry().bottom() + 1.5) << c->fullName();
    }
}

// Six screens, three languages, every reaction at 81 and 400 particles: the
// panel covers nothing of the form, before and after a change of reaction.
// The full product runs in the soak; here the screens where the form must
// shrink and the widest, with every reaction at both counts in Catalan and
// the longest translations at 400.
TEST(ChartPanel, CoversNoControlOfTheForm) {
    const bool whole = std::getenv("BRENOVA_SOAK_TICKS") != nullptr;
    const struct {
        tk::Language language;
        const char* name;
    } languages[] = {{tk::Language::Catalan, "ca"},
                     {tk::Language::Spanish, "es"},
                     {tk::Language::English, "en"}};
    for (const auto& l : languages) {
        ForcedLanguage forced(l.language);
        for (const Screen& screen : kScreens) {
            const bool worst = std::string(screen.name) == "1024x768" ||
                               std::string(screen.name) == "1366x768" ||
                               std::string(screen.name) == "3840x2160";
            if (!whole && !worst) continue;
            for (int count : {81, 400}) {
                if (!whole && l.language != tk::Language::Catalan && count == 81) continue;
                for (const char* reaction : bench::ReactionCodes()) {
                    SCOPED_TRACE(std::string(l.name) + ", " + screen.name + ", " + reaction +
                                 " at " + std::to_string(count));
                    OnScreen s(screen, reaction, count);
                    ExpectNothingCovered(s);
                    // Another reaction chosen with the panel shown.
                    Choose(s.w, std::string(reaction) == "HI" ? "FeCuSO4" : "HI");
                    s.view.sync();
                    ExpectNothingCovered(s);
                }
            }
        }
    }
}

// A key by its Qt name ("Ctrl+R", "Space") pressed and let go where the focus is.
void PressNamed(QWidget* at, const std::string& name) {
    const QKeyCombination k =
        QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText)[0];
    QKeyEvent down(QEvent::KeyPress, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(at, &down);
    QKeyEvent up(QEvent::KeyRelease, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(at, &up);
}

std::string NameOf(const QWidget* w) {
    return w ? w->metaObject()->className() + (" " + w->accessibleName().toStdString()) : "nothing";
}

// One window, one focus chain: every key of the main window does with the
// focus on any control of the panel what it does with the focus on the
// form, and Tab goes through the panel's controls and back to the form's.
TEST(ChartPanel, EveryKeyOfTheWindowWorksInThePanelAndTabGoesThrough) {
    OnScreen s(kScreens[1], "NH3");
    window::Reaccions& f = s.w.f;
    // Frozen, so that "Avançar un pas" (Right) is available too.
    f.menu.AccionsCongelar->onClick();
    s.view.sync();
    QApplication::setActiveWindow(&s.view);
    // What a key reaches, recorded in place of what it would do.
    std::string taken;
    std::vector<std::string> keys{"Esc"};
    std::function<void(tk::MenuItem&)> record = [&](tk::MenuItem& m) {
        for (auto& c : m.items) {
            if (!c->shortcut.empty() && c->items.empty()) {
                keys.push_back(c->shortcut);
                c->onClick = [&taken, name = c->name] { taken += name + " "; };
            }
            record(*c);
        }
    };
    record(f.menuBar);
    f.onKey = [&taken](const std::string& key) {
        if (key != "Esc") return false;
        taken += "key:Esc ";
        return true;
    };
    auto reached = [&](QWidget* at, const std::string& key) {
        taken.clear();
        at->setFocus();
        PressNamed(at, key);
        return taken;
    };
    shell::ChartPanel& chart = *s.chart;
    const std::vector<QWidget*> controls{chart.view(),           chart.axisChoice(),
                                         chart.wholeRunBox(),    chart.table(),
                                         chart.saveDataButton(), chart.saveChartButton()};
    for (const std::string& key : keys) {
        const std::string onForm = reached(s.view.canvas(), key);
        EXPECT_FALSE(onForm.empty()) << key;
        for (QWidget* w : controls) {
            // A button with the keyboard keeps Space: it presses the button.
            if (key == "Space" && qobject_cast<QAbstractButton*>(w)) continue;
            EXPECT_EQ(reached(w, key), onForm) << key << " in " << NameOf(w);
        }
    }

    QWidget* start = s.view.canvas()->widgetOf(f.cmdReiniciar);
    ASSERT_NE(start, nullptr);
    start->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), start);
    std::vector<QWidget*> seen;
    for (int i = 0; i < 60; ++i) {
        PressNamed(QApplication::focusWidget(), "Tab");
        seen.push_back(QApplication::focusWidget());
        if (seen.back() == start) break;
    }
    EXPECT_EQ(seen.back(), start) << "Tab does not come back to the form";
    for (QWidget* w : controls)
        EXPECT_NE(std::find(seen.begin(), seen.end(), w), seen.end())
            << NameOf(w) << " is not reached by Tab";
}

// The time axis's labels whole at long runs: after 10, 100 and 1000 seconds
// of animation, over the whole run, on the screens where the panel is
// narrowest and widest, no label the chart draws is shortened.
TEST(ChartPanel, TheTimeLabelsAreWholeAtLongRuns) {
    for (const Screen& screen : {kScreens[0], kScreens[1], kScreens[4]}) {
        SCOPED_TRACE(screen.name);
        OnScreen s(screen, "HI", 81);
        s.chart->wholeRunBox()->setChecked(true);
        // The slowest speed: 100 ms of animation a tick.
        s.w.f.VScrollVel->setValue(100);
        s.w.env.timers.watch(s.w.f.tmrRellotge);
        int64_t ran = 0;
        for (int64_t seconds : {10, 100, 1000}) {
            SCOPED_TRACE(std::to_string(seconds) + " s");
            for (; ran < seconds * 1000; ran += 100) s.w.env.timers.advance(100);
            s.w.env.clock.nowMs += shell::ChartModel::kMinIntervalMs;
            s.chart->refresh();
            QApplication::processEvents();
            QChart* chart = s.chart->view()->chart();
            const auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
            ASSERT_NE(x, nullptr);
            EXPECT_GE(x->max(), seconds);
            QStringList drawn;
            for (QGraphicsItem* item : chart->scene()->items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                    drawn << text->toPlainText();
            EXPECT_GE(drawn.size(), x->tickCount()) << drawn.join(" ").toStdString();
            for (const QString& t : drawn)
                EXPECT_FALSE(t.contains("...") || t.contains(QChar(0x2026)))
                    << "\"" << t.toStdString() << "\" among " << drawn.join(" ").toStdString();
        }
    }
}

// Hidden again, the window is as it was before the panel showed: the same
// pixels.
TEST(ChartPanel, HiddenTheWindowIsAsBefore) {
    OnScreen s(kScreens[1], "FeCuSO4");
    s.w.f.menu.EinesGrafic->onClick();
    s.view.sync();
    EXPECT_FALSE(s.w.f.panel.shown);
    EXPECT_TRUE(s.chart->isHidden());
    EXPECT_FALSE(s.w.f.menu.EinesGrafic->checked);
    QImage hidden(s.view.size(), QImage::Format_RGB32);
    s.view.render(&hidden);
    LoadedWindow plain(kScreens[1].profile, 400);
    Choose(plain, "FeCuSO4");
    plain.f.menu.EinesVel->onClick();
    plain.f.menu.EinesCrono->onClick();
    tk::FormWindow view(plain.f);
    view.resize(s.view.size());
    view.show();
    QApplication::processEvents();
    view.sync();
    EXPECT_EQ(view.scale(), s.view.scale());
    EXPECT_EQ(view.origin(), s.view.origin());
    // The particles moved differently; the layout around them is the same.
    const QRect caja = view.canvas()->controlRect(*plain.f.Caja).toAlignedRect();
    QImage before(view.size(), QImage::Format_RGB32);
    view.render(&before);
    for (const QRect& band :
         {QRect(0, 0, view.width(), caja.top()),
          QRect(caja.right() + 1, 0, view.width() - caja.right() - 1, view.height())})
        EXPECT_EQ(hidden.copy(band), before.copy(band));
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
void ExpectEveryTextWhole(shell::ChartPanel& window) {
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
                shell::ChartPanel& chart = *s.chart;
                ExpectEveryTextWhole(chart);
                // Both axes: the steps' title is another text.
                chart.axisChoice()->setCurrentIndex(1);
                QApplication::processEvents();
                ExpectEveryTextWhole(chart);
                // Later in the run, with other labels along the axes.
                chart.axisChoice()->setCurrentIndex(0);
                s.w.env.timers.watch(s.w.f.tmrRellotge);
                for (int i = 0; i < 150; ++i) s.w.env.timers.advance(s.w.f.tmrRellotge.interval());
                s.w.env.clock.nowMs += shell::ChartModel::kMinIntervalMs;
                chart.refresh();
                QApplication::processEvents();
                ExpectEveryTextWhole(chart);
            }
    }
}

TEST(ChartPanel, EveryControlShowsItsTextWholeOnEveryScreenInEveryLanguage) {
    ExpectWholeInEveryLanguage(std::begin(kScreens), std::end(kScreens));
}

// At scale 2 the test runs again in a program of its own started at that
// scale (Qt takes the scale only when it starts), and checks there.
TEST(ChartPanel, AtScaleTwoOnAFullHdScreenTooCoversNothingAndIsWhole) {
    if (qApp->devicePixelRatio() == 2) {
        for (const char* reaction : bench::ReactionCodes()) {
            SCOPED_TRACE(reaction);
            OnScreen s(kScaledScreen, reaction);
            ExpectNothingCovered(s);
        }
        ExpectWholeInEveryLanguage(&kScaledScreen, &kScaledScreen + 1);
        return;
    }
    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    scaled.setProcessEnvironment(env);
    scaled.setProcessChannelMode(QProcess::MergedChannels);
    scaled.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=ChartPanel.AtScaleTwoOnAFullHdScreenTooCoversNothingAndIsWhole"});
    ASSERT_TRUE(scaled.waitForFinished(120000));
    const QString output = QString::fromUtf8(scaled.readAll());
    EXPECT_EQ(scaled.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
