// The user's private folder for the lock, the socket and the count file:
// never a folder another user could reach, and names that carry the user's id.
#include "toolkit/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "shell/qt/SingleInstance.h"
#include "tests/Env.h"
#include "toolkit/CountFile.h"

namespace {

// What keeps a folder from being this user's alone, or "" when nothing does.
std::string NotPrivate(const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "missing";
    if (!S_ISDIR(st.st_mode)) return "not a folder";
    if (st.st_uid != ::geteuid()) return "another user's";
    if ((st.st_mode & 07777) != 0700) return "mode " + std::to_string(st.st_mode & 07777);
    return "";
}

class PrivateFolder : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(home()));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("private")));
        ASSERT_TRUE(QFile::setPermissions(dir.filePath("private"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString home() const { return dir.filePath("home"); }
    QString fallback() const { return home() + "/.cache/brenova-" + QString::number(::geteuid()); }
    QTemporaryDir dir;
    ScopedEnv home_{"HOME", dir.filePath("home").toUtf8()};
    ScopedEnv cache_{"XDG_CACHE_HOME"};
    ScopedEnv runtime_{"XDG_RUNTIME_DIR"};
};

// A runtime folder that will not do gives way to the user's own folder in
// the cache folder; one that will do is used as it is.
TEST_F(PrivateFolder, AnUnfitRuntimeFolderGivesWayToOneOfTheUsersOwn) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        std::function<QString()> runtime;  // what XDG_RUNTIME_DIR names, made as it should be
        bool used;
    } cases[] = {
        {"not set", [] { return QString(); }, false},
        {"a relative path", [] { return QString("runtime"); }, false},
        {"a file",
         [this] {
             QFile f(dir.filePath("file"));
             f.open(QIODevice::WriteOnly);
             return f.fileName();
         },
         false},
        {"a folder others can read",
         [this] {
             QDir().mkpath(dir.filePath("open"));
             ::chmod(QFile::encodeName(dir.filePath("open")).constData(), 0755);
             return dir.filePath("open");
         },
         false},
        {"a link to a private folder",
         [this] {
             QFile::link(dir.filePath("private"), dir.filePath("link"));
             return dir.filePath("link");
         },
         false},
        {"another user's folder",
         [this, root] {
             QDir().mkpath(dir.filePath("theirs"));
             const QByteArray p = QFile::encodeName(dir.filePath("theirs"));
             ::chmod(p.constData(), 0700);
             if (root && ::chown(p.constData(), 65534, 65534) != 0) return QString("chown failed");
             return dir.filePath("theirs");
         },
         !root},
        {"a private folder of this user", [this] { return dir.filePath("private"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString runtime = c.runtime();
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString expected = c.used ? runtime : fallback();
        const tk::PrivateFolder folder = tk::privateFolder();
        EXPECT_EQ(folder.path.toStdString(), expected.toStdString());
        EXPECT_EQ(folder.problem.toStdString(), "");
        EXPECT_EQ(tk::countFilePath(), (expected + "/Optim_boles.txt").toStdString());
        EXPECT_EQ(NotPrivate(expected), "");
    }
}

// When the user's own folder is not what it should be, or there is no home
// to hold it, there is no private folder at all: no count file, and a reason.
TEST_F(PrivateFolder, WhatIsNotTheUsersOwnIsRefused) {
    const QByteArray own = QFile::encodeName(fallback());
    struct Case {
        const char* what;
        std::function<bool()> plant;
        bool needsRoot;
    } cases[] = {
        {"a link in its place",
         [&] {
             return QDir().mkpath(home() + "/.cache") &&
                    QFile::link(dir.filePath("private"), fallback());
         },
         false},
        {"a folder others can write",
         [&] { return QDir().mkpath(fallback()) && ::chmod(own.constData(), 0777) == 0; }, false},
        {"another user's folder",
         [&] {
             return QDir().mkpath(fallback()) && ::chmod(own.constData(), 0700) == 0 &&
                    ::chown(own.constData(), 65534, 65534) == 0;
         },
         true},
        {"no home",
         [] {
             qunsetenv("HOME");
             return true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a folder away
        QDir(home() + "/.cache").removeRecursively();
        QFile::remove(fallback());
        qputenv("HOME", QFile::encodeName(home()));
        ASSERT_TRUE(c.plant());
        const tk::PrivateFolder folder = tk::privateFolder();
        EXPECT_EQ(folder.path.toStdString(), "");
        EXPECT_NE(folder.problem.toStdString(), "");
        EXPECT_EQ(tk::countFilePath(), "");
    }
    // The folder a planted link led to was left alone.
    EXPECT_EQ(QDir(dir.filePath("private")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

// The user's own folder is only as safe as the folders above it: where one
// of them lets another user rename what it holds (writable by others without
// the sticky bit, or another user's), the folder could be swapped for theirs,
// so it is refused; a shared folder with the sticky bit is fine.
TEST_F(PrivateFolder, EveryFolderAboveMustKeepOthersOut) {
    const QString cache = home() + "/.cache";
    const QByteArray homePath = QFile::encodeName(home());
    const QByteArray cachePath = QFile::encodeName(cache);
    struct Case {
        const char* what;
        mode_t homeMode, cacheMode;
        uid_t cacheOwner;  // 0: this user
        bool trusted;
    } cases[] = {
        {"the user's own folders", 0755, 0700, 0, true},
        {"a cache folder anybody may write to", 0755, 0777, 0, false},
        {"a home anybody may write to", 0777, 0755, 0, false},
        {"a cache folder shared with the sticky bit", 0755, 01777, 0, true},
        {"a cache folder of another user", 0755, 0755, 65534, false},
    };
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("nowhere")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cacheOwner != 0 && ::geteuid() != 0) continue;  // only root can give a folder away
        QDir(cache).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cache));
        ASSERT_EQ(::chmod(homePath.constData(), c.homeMode), 0);
        ASSERT_EQ(::chmod(cachePath.constData(), c.cacheMode), 0);
        if (c.cacheOwner != 0) {
            ASSERT_TRUE(QDir().mkpath(fallback()));
            ASSERT_EQ(::chmod(QFile::encodeName(fallback()).constData(), 0700), 0);
            ASSERT_EQ(::chown(cachePath.constData(), c.cacheOwner, c.cacheOwner), 0);
        }
        const tk::PrivateFolder folder = tk::privateFolder();
        const std::string countFile = tk::countFilePath();
        ::chmod(homePath.constData(), 0755);
        if (c.trusted) {
            EXPECT_EQ(folder.path.toStdString(), fallback().toStdString());
            EXPECT_EQ(folder.problem.toStdString(), "");
        } else {
            EXPECT_EQ(folder.path.toStdString(), "");
            EXPECT_NE(folder.problem.toStdString(), "");
            EXPECT_EQ(countFile, "");
        }
    }
    // A runtime folder under such a folder is refused as well.
    const QString open = dir.filePath("open");
    ASSERT_TRUE(QDir().mkpath(open + "/runtime"));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open + "/runtime").constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open + "/runtime"));
    QDir(cache).removeRecursively();
    EXPECT_EQ(tk::privateFolder().path.toStdString(), fallback().toStdString());
}

// The lock and the socket are named by the user's id, whatever USER says.
TEST_F(PrivateFolder, LockAndSocketFollowTheUserIdNotUSER) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("private")));
    const QString uid = QString::number(::geteuid());
    ScopedEnv user("USER", "alice");
    shell::SingleInstance alice("brenova-simulator");
    qputenv("USER", "bob");
    shell::SingleInstance bob("brenova-simulator");
    EXPECT_EQ(alice.socketPath().toStdString(),
              dir.filePath("private/brenova-simulator-" + uid + ".socket").toStdString());
    EXPECT_EQ(alice.lockPath().toStdString(),
              dir.filePath("private/brenova-simulator-" + uid + ".lock").toStdString());
    EXPECT_EQ(bob.socketPath(), alice.socketPath());
    EXPECT_EQ(bob.lockPath(), alice.lockPath());
}

}  // namespace
