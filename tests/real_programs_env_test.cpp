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

}  // namespace
