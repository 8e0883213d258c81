// Every file the programs write: whole or not at all, never through a link,
// and nothing left behind when the program is ended in the middle of a write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "bench/Headless.h"
#include "engine/Counting.h"
#include "launcher/OptimBoles.h"
#include "shell/Chart.h"
#include "tests/Language.h"
#include "tests/Mounts.h"
#include "tests/Window.h"
#include "toolkit/Files.h"

namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList Entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// One way the programs write a file, and what it writes there.
struct Writer {
    const char* what;
    std::function<bool(const QString& path)> write;
    QByteArray bytes;
};

class FileWriters : public testing::Test {
  protected:
    void SetUp() override {
        bench::ChooseReaction(w.f, "HI");
        csv = QByteArray::fromStdString(engine::CsvText(w.f));
    }
    std::vector<Writer> writers() {
        return {
            {"the data file",
             [this](const QString& p) { return shell::SaveData(w.f, p.toStdString()); }, csv},
            {"the chart picture",
             [](const QString& p) { return shell::SaveBytes(p.toStdString(), "\x89PNG picture"); },
             "\x89PNG picture"},
            {"a file a library writes by its name",
             [](const QString& p) {
                 return tk::saveFileFrom(
                     p, [](const QString& scratch) { return WriteFile(scratch, "PK workbook"); });
             },
             "PK workbook"},
            {"the count file",
             [](const QString& p) { return quilmara::WriteCountFile(p.toStdString(), 0.07f, 250); },
             " .07\r\n 250\r\n"},
        };
    }
    LoadedWindow w;
    QByteArray csv;
    QTemporaryDir dir;
};

// A link planted under the name is replaced by the file; the file it led to,
// or the place where it led nowhere, is left as it was.
TEST_F(FileWriters, ALinkUnderTheNameIsReplacedNeverWrittenThrough) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.what);
        const QString victim = dir.filePath("victim");
        const QString gone = dir.filePath("gone");
        ASSERT_TRUE(WriteFile(victim, "the user's own file"));
        for (const QString& target : {victim, gone}) {
            const QString name = dir.filePath("planted");
            QFile::remove(name);
            ASSERT_TRUE(QFile::link(target, name));
            ASSERT_TRUE(writer.write(name));
            EXPECT_FALSE(QFileInfo(name).isSymLink());
            EXPECT_EQ(ReadFile(name), writer.bytes);
            EXPECT_EQ(ReadFile(victim), "the user's own file");
            EXPECT_FALSE(QFileInfo::exists(gone));
            EXPECT_EQ(Entries(dir.path()), (QStringList{"planted", "victim"}));
        }
        QFile::remove(dir.filePath("planted"));
    }
    EXPECT_TRUE(w.env.desktop.messages.empty());
}

// A file replaced keeps who may read it; a folder under the name is refused
// and left alone; a failed write leaves what was there and nothing beside it.
TEST_F(FileWriters, WhatHeldTheNameIsKeptOrLeftAlone) {
    const QString path = dir.filePath("file");
    ASSERT_TRUE(WriteFile(path, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    int error = -2;
    ASSERT_TRUE(tk::saveFile(path, "new", &error));
    EXPECT_EQ(error, 0);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(path), "new");

    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder/inside")));
    EXPECT_FALSE(tk::saveFile(dir.filePath("folder"), "x", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(Entries(dir.filePath("folder")), QStringList{"inside"});
    EXPECT_EQ(tk::createNewFile(dir.filePath("folder"), "x", &error), tk::Creation::NameTaken);
    EXPECT_FALSE(tk::saveFile(dir.filePath("none/file"), "x", &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(Entries(dir.path()), (QStringList{"file", "folder"}));
}

// A full and a read-only disk: the writer says why, and leaves the old file
// as it was and nothing else, not even a hidden part.
TEST_F(FileWriters, AFullOrReadOnlyDiskSaysWhyAndLeavesNothing) {
    ForcedLanguage catalan;
    ScratchMount disk(dir.filePath("disk"));
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const QString path = dir.filePath("disk/file");
    ASSERT_TRUE(tk::saveFile(path, "old"));
    ASSERT_TRUE(disk.fill(1024));
    int error = 0;
    EXPECT_FALSE(tk::saveFile(path, QByteArray(8192, 'x'), &error));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(tk::describeWriteError(error), "no hi ha prou espai al disc");
    EXPECT_EQ(tk::createNewFile(dir.filePath("disk/new"), QByteArray(8192, 'x'), &error),
              tk::Creation::Failed);
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(disk.entries(), QStringList{"file"});
    ASSERT_TRUE(disk.remountReadOnly());
    EXPECT_FALSE(tk::saveFile(path, "new", &error));
    EXPECT_EQ(error, EROFS);
    EXPECT_EQ(tk::describeWriteError(error), "el disc és només de lectura");
    EXPECT_EQ(ReadFile(path), "old");
}

// In a shared folder with the sticky bit, a name another user holds (a link
// they planted) is not this user's to replace: the save fails and says so,
// and their link and its target stay as they were.
TEST_F(FileWriters, AnotherUsersNameInASharedFolderIsRefused) {
    ForcedLanguage catalan;
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    const QString shared = dir.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString victim = dir.filePath("victim");
    ASSERT_TRUE(WriteFile(victim, "the user's own file"));
    const QString name = shared + "/dades.csv";
    ASSERT_TRUE(QFile::link(victim, name));
    ASSERT_EQ(::lchown(QFile::encodeName(name).constData(), 65534, 65534), 0);
    // The user is 1000 in a child process; root would pass over the sticky bit.
    ASSERT_EQ(::chown(QFile::encodeName(victim).constData(), 1000, 1000), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(1000) != 0 || ::setuid(1000) != 0) ::_exit(10);
        int error = 0;
        const bool saved = tk::saveFile(name, "data", &error);
        ::_exit(saved ? 11 : error == tk::kOtherUsersName ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(QFileInfo(name).isSymLink());
    EXPECT_EQ(ReadFile(victim), "the user's own file");
    EXPECT_EQ(Entries(shared), QStringList{"dades.csv"});
    EXPECT_EQ(tk::describeWriteError(tk::kOtherUsersName),
              "ja hi ha un fitxer amb aquest nom que és d'un altre usuari");
}

// A process ended by a signal in the middle of a large write, again and
// again at different moments: the folder holds the whole file or nothing,
// never a part and never a hidden temporary file.
TEST_F(FileWriters, ASignalDuringAWriteLeavesTheWholeFileOrNothing) {
    const QByteArray big(24 << 20, 'b');
    struct Way {
        const char* what;
        std::function<void(const QString&)> write;
    } ways[] = {
        {"saving", [&](const QString& p) { tk::saveFile(p, big); }},
        {"copying a report", [&](const QString& p) { tk::createNewFile(p, big); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const QString folder = dir.filePath(way.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/file";
        for (int round = 0; round < 12; ++round) {
            QFile::remove(path);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (;;) way.write(path);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
            ::kill(child, round % 2 ? SIGTERM : SIGHUP);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const QStringList entries = Entries(folder);
            EXPECT_TRUE(entries.isEmpty() || entries == QStringList{"file"})
                << "round " << round << ": " << entries.join(", ").toStdString();
            if (!entries.isEmpty()) {
                EXPECT_EQ(QFileInfo(path).size(), big.size());
            }
        }
    }
}

// A signal that ends the program the moment the file lies under its hidden
// name, first saves and saves over an old file alike: the folder then holds
// the old file or the whole new one, and nothing else.
TEST_F(FileWriters, ASignalWhileTheFileIsHiddenLeavesTheOldOrTheNewFile) {
    struct Case {
        const char* what;
        const char* old;  // the file already there, or none
        int signo;
    } cases[] = {
        {"first save, SIGTERM", nullptr, SIGTERM},
        {"over an old file, SIGHUP", "old", SIGHUP},
        {"over an old file, SIGINT", "old", SIGINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(c.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/file";
        if (c.old) {
            ASSERT_TRUE(WriteFile(path, c.old));
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static int signo;
            signo = c.signo;
            tk::fileStepHook = [](const char* step) {
                if (std::string(step) == "hidden") ::kill(::getpid(), signo);
            };
            tk::saveFile(path, "new");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signo)
            << "the signal ended the program";
        EXPECT_EQ(Entries(folder).join(", ").toStdString(), "file");
        const QByteArray now = ReadFile(path);
        EXPECT_TRUE(now == "new" || (c.old && now == c.old)) << now.toStdString();
    }
}

// A copy killed in the middle of a save leaves its scratch folder; the next
// copy removes it as it starts, and only such folders that no save under way
// can still be using.
TEST_F(FileWriters, TheScratchFoldersOfAKilledCopyAreRemoved) {
    const QString folder = dir.filePath("private");
    struct Case {
        const char* name;
        int ageS;
        bool removed;
    } cases[] = {
        {"llibre-a1B2c3", 120, true},     {".brenova-x9Y8z7", 3600, true},
        {"llibre-n3w0n3", 0, false},  // a save under way
        {"llibres", 3600, false},     // not a scratch folder's name
        {"Optim_boles.txt", 3600, false},
    };
    for (const Case& c : cases) {
        const QString path = folder + "/" + c.name;
        if (QString(c.name).endsWith(".txt")) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(WriteFile(path, " .07\r\n 400\r\n"));
        } else {
            ASSERT_TRUE(QDir().mkpath(path));
            ASSERT_TRUE(WriteFile(path + "/dades.xlsx", "part"));
        }
        const time_t then = ::time(nullptr) - c.ageS;
        const struct timeval times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
    }
    tk::removeStaleScratch(folder);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(folder + "/" + c.name), !c.removed) << c.name;
}

}  // namespace
