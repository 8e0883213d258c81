// The simulator: start-up window, then the main window; one copy per user.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include "shell/Chart.h"
#include "shell/Documents.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "shell/qt/ChartPanel.h"
#include "shell/qt/SingleInstance.h"
#include "toolkit/CountFile.h"
#include "toolkit/Files.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/Program.h"
#include "toolkit/qt/QtServices.h"
#include "toolkit/qt/TimerDriver.h"
#include "window/Reaccions.h"

int main(int argc, char** argv) {
    const tk::ProgramInfo info{
        "Brenova",
        QT_TRANSLATE_NOOP("tk::Program", "Simulador de reaccions químiques per a l'aula.")};
    if (auto status = tk::answerInformationOptions(argc, argv, info)) return *status;
    if (auto status = tk::refuseWithoutDisplay(argc, argv, info)) return *status;
    tk::ignoreFileSizeSignal();
    tk::settleRuntimeFolder();
    QApplication app(argc, argv);
    tk::installLanguage(argc, argv);
    if (auto status = tk::joinDesktop(info, QCoreApplication::applicationDirPath())) return *status;
    tk::endOnSignals();
    // The folder that holds Arxius_models is the working folder, wherever we start from.
    QDir::setCurrent(QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath());

    tk::SystemClock clock;
    tk::SeededRandom random(uint64_t(clock.secondsSinceMidnight() * 1000) + 1, false);
    random.reseedFromClock();
    tk::QtDesktop desktop;
    tk::services() = {&clock, &random, &desktop};

    tk::TimerDriver timers([] { tk::FormWindow::refreshSoon(); });
    shell::SingleInstance instance("brenova-simulator");
    shell::ControlPantalla startUp;
    startUp.countFile = tk::countFilePath();
    if (QScreen* s = QGuiApplication::primaryScreen())
        startUp.width = float(s->availableGeometry().width() * 15);
    std::unique_ptr<window::Reaccions> main;
    auto* startView = new tk::FormWindow(startUp);
    // Windows opened later (the help window) get their view when they first show.
    shell::showNewForm = [](tk::Form& form) { new tk::FormWindow(form); };
    shell::ChartPanel* chart = nullptr;  // the main window's, made when first shown
    std::unique_ptr<tk::FormWindow> mainView;
    shell::showChart = [&chart, &mainView](window::Reaccions& f) {
        if (!chart && mainView && f.panel.shown) {
            chart = new shell::ChartPanel(f);
            mainView->setPanel(chart, [&chart](int height) { return chart->leastWidth(height); });
        }
        if (mainView) mainView->sync();
    };

    startUp.showMain = [&](const window::StartUpResult& profile) {
        const shell::SingleInstance::Role role = instance.claim();
        if (role == shell::SingleInstance::Role::AnotherCopy) {
            // Another copy runs and was asked to come to the front: end without a main window.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return;
        }
        // The one copy of the user's: what a killed copy's save left goes.
        if (role == shell::SingleInstance::Role::Primary)
            tk::removeStaleScratch(tk::privateFolder().path);
        if (role == shell::SingleInstance::Role::Alone)
            qWarning("%s", qUtf8Printable(QCoreApplication::translate(
                                              "shell::Main",
                                              "Brenova: s'obre sense garantir una sola còpia: %1")
                                              .arg(instance.why())));
        main = std::make_unique<window::Reaccions>();
        shell::WireMainWindow(*main);
        main->load(profile);
        for (tk::Timer* t : main->timers) timers.drive(*t);
        mainView = std::make_unique<tk::FormWindow>(*main);
        main->show();
        instance.onActivate = [&] {
            if (!mainView) return;
            if (mainView->isMinimized()) mainView->showMaximized();
            mainView->raise();
            mainView->activateWindow();
        };
    };
    timers.drive(startUp.Timer1);
    startUp.show();
    int rc = app.exec();
    mainView.reset();
    delete startView;
    return rc;
}
