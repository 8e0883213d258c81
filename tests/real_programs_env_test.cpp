// The real programs in the environments a user's machine may give them: a
// long runtime folder path, a per-user file-size limit, a home that is not
// UTF-8, no application to open documents with, no display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "tests/Wait.h"

namespace {

const QString kSimulator = QString(BRENOVA_MODELS_DIR) + "/Brenova";

class RealPrograms : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("TMPDIR", temp.path());
        env.insert("HOME", home.path());
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    }
    // Starts a program of the ready folder; false when it is not built.
    bool start(QProcess& p, const QString& program, const QStringList& arguments = {}) {
        if (!QFileInfo(program).isExecutable()) return false;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(BRENOVA_APP_DIR);
        p.start(program, arguments);
        return p.waitForStarted(10000);
    }
    static void end(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        ::kill(pid_t(p.processId()), SIGTERM);
        if (!p.waitForFinished(20000)) p.kill();
        p.waitForFinished(5000);
    }
    // Runs the probe to its end with the commands; its standard output.
    QByteArray probe(QProcess& p, const QByteArray& commands) {
        p.setProcessEnvironment(env);
        p.start(BRENOVA_PROBE, {"--lang", "ca"});
        if (!p.waitForStarted(10000)) return {};
        p.write(commands);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return p.readAllStandardOutput();
    }
    QTemporaryDir runtime, temp, home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

// A runtime folder whose path leaves no room in a socket's address for the
// socket's name: a second simulator still finds the first and ends at once.
TEST_F(RealPrograms, ASecondSimulatorFindsTheFirstUnderALongRuntimePath) {
    const QString folder = runtime.path() + "/" + QString(120, 'r');
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    env.insert("XDG_RUNTIME_DIR", folder);
    QProcess first, second;
    if (!start(first, kSimulator)) GTEST_SKIP() << "the simulator is not built";
    // Serving: the lock and the socket are there.
    ASSERT_TRUE(WaitFor([&] { return Entries(folder).size() >= 2; }, 30000))
        << Entries(folder).join(", ").toStdString();
    ASSERT_TRUE(start(second, kSimulator));
    const bool ended = second.waitForFinished(15000);
    EXPECT_TRUE(ended) << "a second simulator runs";
    if (ended) {
        EXPECT_EQ(second.exitCode(), 0);
    }
    EXPECT_EQ(first.state(), QProcess::Running);
    end(second);
    end(first);
}

// A per-user limit on the size of a file (ulimit -f) makes saving the data
// fail with the disk's message, the run going on, instead of ending the
// program: the probe's data file, and both programs as they start.
TEST_F(RealPrograms, AFileSizeLimitFailsTheSaveNotTheProgram) {
    const QString data = home.filePath("dades.csv");
    QProcess p;
    p.setChildProcessModifier([] {
        const rlimit limit{2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    const QByteArray out = probe(p, "menu DDesplaNaClAgNO3\ntick 2000\ncsv " +
                                        QFile::encodeName(data) + "\ndump messages\n");
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by signal " << p.exitCode();
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("cannot write"));
    EXPECT_TRUE(out.contains("no hi ha prou espai al disc")) << out.toStdString();
    EXPECT_EQ(Entries(home.path()).join(", ").toStdString(), "") << "nothing of the file is left";

    for (const QString& program : {kSimulator, QString(BRENOVA_APP_DIR) + "/Quilmara"}) {
        SCOPED_TRACE(program.toStdString());
        QProcess running;
        if (!start(running, program)) GTEST_SKIP() << "the programs are not built";
        QThread::msleep(500);
        QFile status(QString("/proc/%1/status").arg(running.processId()));
        ASSERT_TRUE(status.open(QIODevice::ReadOnly));
        qulonglong ignored = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigIgn:"))
                ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
        EXPECT_TRUE(ignored & (1ull << (SIGXFSZ - 1))) << "SigIgn " << std::hex << ignored;
        end(running);
    }
}

// Without a display, both programs say so in the interface's language and
// end with status 1; the toolkit neither aborts nor speaks English.
TEST_F(RealPrograms, WithoutADisplayTheProgramsSaySoInTheirLanguage) {
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    struct Case {
        const char* language;
        const char* said;
    } cases[] = {{"ca", "no hi ha cap pantalla"}, {"en", "no display"}};
    for (const QString& program : {kSimulator, QString(BRENOVA_APP_DIR) + "/Quilmara"})
        for (const Case& c : cases) {
            SCOPED_TRACE((program + " " + c.language).toStdString());
            QProcess p;
            if (!start(p, program, {"--lang", c.language}))
                GTEST_SKIP() << "the programs are not built";
            ASSERT_TRUE(p.waitForFinished(20000));
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 1);
            const QString said = QString::fromUtf8(p.readAllStandardError());
            EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
            EXPECT_FALSE(said.contains("qt.qpa")) << said.toStdString();
        }
}

// The display going away ends the launcher through the toolkit, not its own
// command: the count file still goes.
TEST_F(RealPrograms, TheLauncherRemovesTheCountFileWhenTheDisplayGoes) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "no Xvfb";
    QProcess xvfb;
    // It takes a free display and writes its number once it takes connections,
    // so runs of the suite side by side do not share one.
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted(10000));
    QByteArray ready;
    ASSERT_TRUE(WaitFor(
        [&] {
            xvfb.waitForReadyRead(100);
            ready += xvfb.readAllStandardOutput();
            return ready.contains('\n') || xvfb.state() == QProcess::NotRunning;
        },
        20000));
    bool number = false;
    ready.trimmed().toInt(&number);
    ASSERT_TRUE(number) << xvfb.readAllStandardError().toStdString();
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", ":" + QString::fromLatin1(ready.trimmed()));
    QProcess launcher;
    if (!start(launcher, QString(BRENOVA_APP_DIR) + "/Quilmara")) {
        xvfb.kill();
        xvfb.waitForFinished();
        GTEST_SKIP() << "the launcher is not built";
    }
    const QString countFile = runtime.path() + "/Optim_boles.txt";
    // The calibration takes some twenty seconds at most, longer on a busy machine.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(countFile); }, 120000)) << "no count file";
    xvfb.terminate();
    xvfb.waitForFinished(10000);
    EXPECT_TRUE(launcher.waitForFinished(30000)) << "the launcher goes on without its display";
    EXPECT_FALSE(QFileInfo::exists(countFile));
    end(launcher);
}

}  // namespace
