// One simulator per user: which role a copy takes, whatever state the
// private folder is in, and a server that keeps answering whatever its
// clients do.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <vector>

#include "shell/qt/SingleInstance.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Mounts.h"
#include "toolkit/Files.h"

namespace {

using Role = shell::SingleInstance::Role;

// Runs the event loop until done() holds or ms have passed; whether it held.
bool SpinUntil(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A plain connection that sends nothing; -1 when the server takes no more
// connections just now.
int ConnectIdle(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, QFile::encodeName(path).constData(), sizeof a.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Idle connections, closed when the object goes.
struct IdleClients {
    std::vector<int> fds;
    // Opens n, letting the server take them as they come.
    void open(const QString& path, int n) {
        for (int tries = 0; int(fds.size()) < n && tries < 100 * n; ++tries) {
            const int fd = ConnectIdle(path);
            if (fd >= 0)
                fds.push_back(fd);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    }
    ~IdleClients() {
        for (int fd : fds) ::close(fd);
    }
};

int OpenFiles() {
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// Holds the process to a smaller number of open files for the life of the object.
class FileLimit {
  public:
    explicit FileLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit r = saved_;
        r.rlim_cur = soft;
        ok_ = ::setrlimit(RLIMIT_NOFILE, &r) == 0;
    }
    ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    bool ok_ = false;
};

// Sends bytes to a server as a later copy would, in pieces, then goes.
void Send(const QString& path, const std::vector<QByteArray>& pieces) {
    QLocalSocket s;
    s.connectToServer(path);
    ASSERT_TRUE(s.waitForConnected(1000)) << s.errorString().toStdString();
    for (const QByteArray& piece : pieces) {
        s.write(piece);
        s.waitForBytesWritten(1000);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    s.disconnectFromServer();
}

class SingleInstance : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
    }
    QString folder() const { return dir.filePath("runtime"); }
    QString socket() const { return dir.filePath("runtime/server.socket"); }
    QTemporaryDir dir;
    ScopedEnv runtime{"XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("runtime"))};
};

// The first copy serves; a later one asks it to come to the front and ends.
TEST_F(SingleInstance, ALaterCopyBringsTheFirstToTheFront) {
    shell::SingleInstance first("brenova-test");
    int activated = 0;
    first.onActivate = [&] { ++activated; };
    ASSERT_EQ(first.claim(), Role::Primary);
    shell::SingleInstance later("brenova-test");
    EXPECT_EQ(later.claim(), Role::AnotherCopy);
    EXPECT_TRUE(SpinUntil([&] { return activated == 1; }));
}

// A read-only private folder cannot hold the lock: the folder in the user's
// cache takes its place, and the copies find each other there. A full one
// does: the lock needs no room on the disk. A copy that already serves there
// is still found.
TEST_F(SingleInstance, ALockThatCannotBeTakenIsNotAnotherCopy) {
    struct Case {
        const char* what;
        bool readOnly;
        bool firstCopyRuns;
        Role role;
    } cases[] = {
        {"full folder", false, false, Role::Primary},
        {"read-only folder", true, false, Role::Primary},
        {"full folder, a copy serving", false, true, Role::AnotherCopy},
    };
    QTemporaryDir cache;
    ScopedEnv cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchMount disk(folder());
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        std::unique_ptr<shell::SingleInstance> first;
        if (c.firstCopyRuns) {
            first = std::make_unique<shell::SingleInstance>("brenova-test");
            ASSERT_EQ(first->claim(), Role::Primary);
        }
        const bool made = c.readOnly ? disk.remountReadOnly() : disk.fill();
        ASSERT_TRUE(made);
        shell::SingleInstance copy("brenova-test");
        EXPECT_EQ(copy.claim(), c.role) << copy.why().toStdString();
        if (c.readOnly) {
            EXPECT_TRUE(copy.lockPath().startsWith(cache.path())) << copy.lockPath().toStdString();
            shell::SingleInstance later("brenova-test");
            EXPECT_EQ(later.claim(), Role::AnotherCopy);
        }
    }
}

// The socket is reached whatever holds its name and whatever the private
// folder's length: a later copy finds the first at once.
TEST_F(SingleInstance, TheSocketsNameIsAlwaysReached) {
    struct Case {
        const char* what;
        int socketLength;  // bytes of the socket's path in the folder; 0: the fixture's
        bool folderAtName;
    } cases[] = {
        // The first length a socket's address cannot hold with its ending zeros.
        {"a socket path of 107 bytes", 107, false},
        {"a socket path of 300 bytes", 300, false},
        {"a folder with a file in it at the socket's name", 0, true},
    };
    const QString name = tk::userName("brenova-simulator", ".socket");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString runtimeFolder = folder();
        if (c.socketLength > 0) {
            runtimeFolder = dir.path() + "/";
            while (QFile::encodeName(runtimeFolder + "/" + name).size() < c.socketLength)
                runtimeFolder += "r";
            ASSERT_TRUE(QDir().mkpath(runtimeFolder));
            ASSERT_EQ(::chmod(QFile::encodeName(runtimeFolder).constData(), 0700), 0);
        }
        ScopedEnv runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
        shell::SingleInstance first("brenova-simulator");
        int activated = 0;
        first.onActivate = [&] { ++activated; };
        if (c.folderAtName) {
            ASSERT_TRUE(QDir().mkpath(first.socketPath() + "/inside"));
        }
        ASSERT_EQ(first.claim(), Role::Primary);
        QElapsedTimer took;
        took.start();
        shell::SingleInstance later("brenova-simulator");
        EXPECT_EQ(later.claim(), Role::AnotherCopy) << later.why().toStdString();
        EXPECT_LT(took.elapsed(), 1000) << "the first copy answered at once";
        EXPECT_TRUE(SpinUntil([&] { return activated == 1; }));
        // Nobody but this user can connect: the socket is in the private folder.
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(first.socketPath()).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 077, 0u);
        ASSERT_EQ(::stat(QFile::encodeName(runtimeFolder + "/" + name).constData(), &st), 0)
            << "the socket lies in the private folder";
    }
}

// Whatever a copy that is gone left at the lock's place, or what another
// host or a broken environment put there: with nobody answering, the lock is
// taken over at once, never through a link, and the next copy finds this one.
TEST_F(SingleInstance, WhatADeadCopyLeftIsTakenOver) {
    const QString uid = QString::number(::geteuid());
    const QString lock = folder() + "/brenova-test-" + uid + ".lock";
    const QString elsewhere = dir.filePath("elsewhere");
    struct Case {
        const char* what;
        std::function<bool()> plant;
    } cases[] = {
        {"an empty file", [&] { return QFile(lock).open(QIODevice::WriteOnly); }},
        {"garbage",
         [&] {
             QFile f(lock);
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray(3000, '\x9c')) == 3000;
         }},
        {"another host's lock of a process that may run there",
         [&] {
             QFile f(lock);
             return f.open(QIODevice::WriteOnly) && f.write("1\nBrenova\naltra-maquina\n") > 0;
         }},
        {"a lock of a process of this host that has ended",
         [&] {
             QFile f(lock);
             return f.open(QIODevice::WriteOnly) && f.write("999999\nBrenova\n") > 0;
         }},
        {"a link to a file of the user's",
         [&] {
             QFile f(elsewhere);
             return f.open(QIODevice::WriteOnly) && f.write("keep") == 4 &&
                    QFile::link(elsewhere, lock);
         }},
        {"a link that leads nowhere", [&] { return QFile::link(dir.filePath("gone"), lock); }},
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }},
        {"an empty folder", [&] { return QDir().mkpath(lock); }},
        {"a socket file nobody listens on, beside a stale lock",
         [&] {
             // Bound and closed: the socket's file stays, and nobody listens.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             const QByteArray path =
                 QFile::encodeName(folder() + "/brenova-test-" + uid + ".socket");
             std::strncpy(a.sun_path, path.constData(), sizeof a.sun_path - 1);
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
             ::close(fd);
             QFile f(lock);
             return bound && QFileInfo::exists(QString::fromUtf8(path)) &&
                    f.open(QIODevice::WriteOnly);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
        QFile::remove(elsewhere);
        ASSERT_TRUE(c.plant());
        QElapsedTimer t;
        t.start();
        {
            shell::SingleInstance copy("brenova-test");
            EXPECT_EQ(copy.claim(), Role::Primary) << copy.why().toStdString();
            EXPECT_LT(t.elapsed(), 1000);
            EXPECT_TRUE(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
            shell::SingleInstance later("brenova-test");
            EXPECT_EQ(later.claim(), Role::AnotherCopy);
        }
        // Ended, the copy leaves neither its lock nor its socket.
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList());
        if (QFileInfo::exists(elsewhere)) {
            QFile f(elsewhere);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "keep");
        }
    }
}

// A lock that a process holds while it does not answer (a copy that hangs)
// is not taken from it: this copy starts alone and says why.
TEST_F(SingleInstance, ALockHeldByACopyThatDoesNotAnswerIsLeftToIt) {
    ForcedLanguage catalan;  // its reason is the Catalan one
    shell::InstanceLock hung(folder() + "/brenova-test-" + QString::number(::geteuid()) + ".lock");
    ASSERT_EQ(hung.take(), shell::InstanceLock::State::Taken);
    shell::SingleInstance copy("brenova-test");
    EXPECT_EQ(copy.claim(), Role::Alone);
    EXPECT_EQ(copy.why().toStdString(), "una altra còpia té el bloqueig i no respon");
    EXPECT_TRUE(hung.taken());
}

// About a thousand connections that send nothing, with the process allowed
// little more open files than that: the server keeps no more than a few of
// them open, so accepting never fails, and a later copy is still answered.
TEST_F(SingleInstance, ManyIdleConnectionsDoNotStopTheServer) {
    shell::SingleInstance first("brenova-test");
    int activated = 0;
    first.onActivate = [&] { ++activated; };
    ASSERT_EQ(first.claim(), Role::Primary);
    const int idle = 1000;
    IdleClients clients;
    {
        FileLimit limit(rlim_t(OpenFiles() + idle + 64));
        ASSERT_TRUE(limit.ok());
        clients.open(first.socketPath(), idle);
        ASSERT_EQ(int(clients.fds.size()), idle);
        SpinUntil([] { return false; }, 200);
        Send(first.socketPath(), {shell::SingleInstance::kActivate});
        EXPECT_TRUE(SpinUntil([&] { return activated == 1; }));
    }
    shell::SingleInstance later("brenova-test");
    EXPECT_EQ(later.claim(), Role::AnotherCopy);
    EXPECT_TRUE(SpinUntil([&] { return activated == 2; }));
}

// Accepting fails when the process may open no more files, and the server
// then stops; once files can be opened again it listens again by itself.
TEST_F(SingleInstance, TheServerListensAgainAfterItStops) {
    shell::ActivationServer server(socket());
    int activated = 0;
    server.onActivate = [&] { ++activated; };
    ASSERT_TRUE(server.listen());
    Send(socket(), {shell::SingleInstance::kActivate});
    ASSERT_TRUE(SpinUntil([&] { return activated == 1; }));
    {
        IdleClients clients;
        clients.open(socket(), 4);
        FileLimit limit(rlim_t(OpenFiles() - 1));
        ASSERT_TRUE(limit.ok());
        SpinUntil([] { return false; }, 100);
    }
    EXPECT_TRUE(SpinUntil([&] { return server.isListening(); }, 3000));
    Send(socket(), {shell::SingleInstance::kActivate});
    EXPECT_TRUE(SpinUntil([&] { return activated == 2; }));
}

// A connection that sends nothing is dropped after the idle time.
TEST_F(SingleInstance, AnIdleConnectionIsDropped) {
    shell::ActivationServer server(socket(), 100);
    ASSERT_TRUE(server.listen());
    const int fd = ConnectIdle(socket());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SpinUntil([&] { return server.openConnections() == 1; }, 1000));
    EXPECT_TRUE(SpinUntil([&] { return server.openConnections() == 0; }, 2000));
    char c;
    EXPECT_EQ(::read(fd, &c, 1), 0) << "the server's end is closed";
    ::close(fd);
}

// What a connection sends: only a first line that is the request brings the
// program to the front, however the bytes arrive.
TEST_F(SingleInstance, OnlyTheRequestActivates) {
    shell::ActivationServer server(socket());
    int activated = 0;
    server.onActivate = [&] { ++activated; };
    ASSERT_TRUE(server.listen());
    const struct Case {
        const char* what;
        std::vector<QByteArray> pieces;
        int activations;
    } cases[] = {
        {"the request", {"activate\n"}, 1},
        {"the request in pieces", {"acti", "vate", "\n"}, 1},
        {"the request and more", {"activate\nactivate\n"}, 1},
        {"no line end", {"activate"}, 0},
        {"other words", {"ACTIVATE\n"}, 0},
        {"a longer first line", {"activate now\n"}, 0},
        {"nothing", {}, 0},
        {"a line past the limit", {QByteArray(64, 'a') + "\nactivate\n"}, 0},
    };
    for (const Case& c : cases) {
        activated = 0;
        Send(socket(), c.pieces);
        SpinUntil([&] { return server.openConnections() == 0; }, 2000);
        SpinUntil([] { return false; }, 20);
        EXPECT_EQ(activated, c.activations) << c.what;
    }
}

}  // namespace
