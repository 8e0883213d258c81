// The real programs in the environments a user's machine may give them: a
// long runtime folder path, a per-user file-size limit, a home that is not
// UTF-8, no application to open documents with, no display.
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

namespace {

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QThread::msleep(20);
    return done();
}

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

}  // namespace
