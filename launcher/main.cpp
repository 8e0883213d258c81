// The launcher: start-up window, particle-count calibration, then the title
// window from which the simulator is started.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <cstdlib>

#include "launcher/Quilmara.h"
#include "toolkit/CountFile.h"
#include "toolkit/Files.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/Program.h"
#include "toolkit/qt/QtServices.h"
#include "toolkit/qt/TimerDriver.h"

namespace {

// Feeds the title window what the view does not report by itself: mouse
// moves over the animation and over the background, and the window coming
// back from the taskbar after "Minimitzar".
class TitleWindowEvents : public QObject {
  public:
    // Goes before the view it watches: no event of the view's own end
    // reaches it once the view is only part destroyed.
    TitleWindowEvents(tk::FormWindow& view, quilmara::Models& models)
        : view_(view), models_(models) {
        view.installEventFilter(this);
        view.canvas()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == view_.canvas() && e->type() == QEvent::MouseMove) {
            QPointF p = static_cast<QMouseEvent*>(e)->position() - view_.origin();
            double k = view_.scale();
            tk::Control* hit = controlAt(models_, float(p.x() / k), float(p.y() / k));
            if (hit == models_.Caja) {
                models_.CajaMouseMove();
                tk::FormWindow::refreshAll();
            } else if (!hit || hit == models_.picFons) {
                models_.BackgroundMouseMove();
                tk::FormWindow::refreshAll();
            }
        } else if (watched == &view_ && e->type() == QEvent::WindowStateChange) {
            if (!view_.isMinimized() && models_.windowState == tk::WindowState::Minimized)
                models_.windowState = tk::WindowState::Maximized;
        }
        return false;
    }

  private:
    // The control under a point in twips of a container, as the view finds it:
    // windowed controls over labels, into picture boxes; shapes take no mouse.
    static tk::Control* controlAt(const tk::Container& c, float x, float y) {
        const auto& all = c.children();
        for (int pass = 0; pass < 2; ++pass)
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                tk::Control* k = *it;
                if (!k->visible || k->kind == tk::Kind::Shape ||
                    (k->kind == tk::Kind::Label) != (pass == 1))
                    continue;
                if (x < k->left || y < k->top || x >= k->left + k->width || y >= k->top + k->height)
                    continue;
                if (k->kind == tk::Kind::PictureBox)
                    if (tk::Control* inner =
                            controlAt(*static_cast<tk::PictureBox*>(k), x - k->left, y - k->top))
                        return inner;
                return k;
            }
        return nullptr;
    }
    tk::FormWindow& view_;
    quilmara::Models& models_;
};

}  // namespace

int main(int argc, char** argv) {
    const tk::ProgramInfo info{
        "Quilmara",
        QT_TRANSLATE_NOOP("tk::Program",
                          "Llançador del simulador Brenova: mesura quantes partícules "
                          "mou l'ordinador amb fluïdesa i obre la finestra del títol.")};
    if (auto status = tk::answerInformationOptions(argc, argv, info)) return *status;
    if (auto status = tk::refuseWithoutDisplay(argc, argv, info)) return *status;
    tk::ignoreFileSizeSignal();
    tk::settleRuntimeFolder();
    QApplication app(argc, argv);
    tk::installLanguage(argc, argv);
    if (auto status =
            tk::joinDesktop(info, QCoreApplication::applicationDirPath() + "/Arxius_models"))
        return *status;
    // The launcher's own folder holds Arxius_models: it is the working folder,
    // wherever the launcher is started from, and the simulator inherits it.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    tk::SystemClock clock;
    tk::SeededRandom random(uint64_t(clock.secondsSinceMidnight() * 1000) + 1, false);
    random.reseedFromClock();
    tk::QtDesktop desktop;
    tk::services() = {&clock, &random, &desktop};

    const std::string countFile = tk::countFilePath();
    if (countFile.empty())
        qWarning("Quilmara: %s",
                 qUtf8Printable(QCoreApplication::translate(
                                    "quilmara::main", "el recompte de partícules no es desarà: %1")
                                    .arg(tk::privateFolder().problem)));
    quilmara::Quilmara launcher(countFile);
    // Ended by a signal as by its own command: the count file goes; and so
    // it does when the toolkit ends the program (the display went away).
    tk::endOnSignals([&launcher] { launcher.models.DeleteCountFile(); });
    static quilmara::Models* ending = nullptr;
    ending = &launcher.models;
    std::atexit([] {
        if (ending) ending->DeleteCountFile();
    });
    if (QScreen* s = QGuiApplication::primaryScreen())
        launcher.startUp.width = float(s->availableGeometry().width() * 15);

    tk::TimerDriver timers([] { tk::FormWindow::refreshSoon(); });
    for (tk::Timer* t : launcher.timers()) timers.drive(*t);
    tk::FormWindow startView(launcher.startUp);
    tk::FormWindow optimView(launcher.optim);
    tk::FormWindow modelsView(launcher.models);
    TitleWindowEvents titleEvents(modelsView, launcher.models);

    launcher.start();
    const int status = app.exec();
    ending = nullptr;
    return status;
}
