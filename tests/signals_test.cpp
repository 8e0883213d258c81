// The real programs asked to end by the system (a logout, a shutdown, a kill
// from a terminal): they end as by their own command, with status 0, and
// leave nothing of theirs behind in the private or temporary folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "tests/Wait.h"

namespace {

class Signals : public testing::Test {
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
    bool start(QProcess& p, const QString& program) {
        if (!QFileInfo(program).isExecutable()) return false;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(BRENOVA_APP_DIR);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, {});
        return p.waitForStarted(10000);
    }
    QTemporaryDir runtime, temp, home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

// The simulator with its lock and its socket: both go.
TEST_F(Signals, TheSimulatorEndsCleanly) {
    for (int signo : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signo == SIGTERM ? "SIGTERM" : "SIGHUP");
        QProcess p;
        if (!start(p, QString(BRENOVA_MODELS_DIR) + "/Brenova"))
            GTEST_SKIP() << "the simulator is not built";
        // Serving: the lock and the socket are there.
        ASSERT_TRUE(WaitFor([&] { return Entries(runtime.path()).size() >= 2; }, 30000))
            << Entries(runtime.path()).join(", ").toStdString();
        QThread::msleep(300);
        ::kill(pid_t(p.processId()), signo);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(Entries(runtime.path()).join(", ").toStdString(), "");
        EXPECT_EQ(Entries(temp.path()).join(", ").toStdString(), "");
    }
}

// The launcher once it has written the count file: the file goes, as when
// the launcher is left by its menu.
TEST_F(Signals, TheLauncherEndsCleanlyAndRemovesTheCountFile) {
    QProcess p;
    if (!start(p, QString(BRENOVA_APP_DIR) + "/Quilmara"))
        GTEST_SKIP() << "the launcher is not built";
    const QString countFile = runtime.path() + "/Optim_boles.txt";
    // The calibration takes some twenty seconds at most.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(countFile); }, 60000));
    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(Entries(runtime.path()).join(", ").toStdString(), "");
    EXPECT_EQ(Entries(temp.path()).join(", ").toStdString(), "");
}

}  // namespace
