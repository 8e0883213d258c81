// What the simulator meets outside itself, at its worst: count files that are
// empty, huge, binary, not files at all or unreadable; pictures that are
// missing, cut short or corrupt; documents that are not there; a runtime
// folder that is not a folder; and ten copies of the program started at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "reactions/Catalogue.h"
#include "shell/Documents.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/PipeWatch.h"
#include "toolkit/CountFile.h"
#include "window/Reaccions.h"

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// The count file reader on one path: the grid side and the count it gives.
std::pair<int, int> ReadCount(const QString& path) {
    int16_t side = -1, count = -1;
    shell::ReadParticleCount(path.toStdString(), side, count);
    return {side, count};
}

class CountFileAtWorst : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
};

TEST_F(CountFileAtWorst, WhatIsNotACountGivesTheDefault) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary.append(char((i * 37 + 11) % 256));
    const Case cases[] = {
        {"empty", QByteArray()},
        {"only line ends", QByteArray("\r\n\r\n\n\n")},
        {"binary", binary},
        {"NUL bytes before the count", QByteArray(" .07\r\n\0\0\0 250\r\n", 16)},
        {"one endless item", QByteArray(8 << 20, '7')},
        {"an endless first line", QByteArray(8 << 20, ' ') + "\r\n 250\r\n"},
        // Only the start of the file is read, however long it is.
        {"a count after a megabyte of line ends", QByteArray(1 << 20, '\n') + " .07\r\n 250\r\n"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path("Optim_boles.txt"), c.bytes));
        EXPECT_EQ(ReadCount(path("Optim_boles.txt")), std::make_pair(9, 81)) << c.what;
    }
}

TEST_F(CountFileAtWorst, HugeFileIsReadNoFurtherThanItsTwoItems) {
    QByteArray bytes(" .07\r\n 250\r\n");
    bytes.append(QByteArray(48 << 20, 'x'));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(path("Optim_boles.txt"), bytes));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(ReadCount(path("Optim_boles.txt")), std::make_pair(16, 256));
    EXPECT_LT(t.elapsed(), 2000) << "ms to read two items of a 48 MB file";
}

TEST_F(CountFileAtWorst, WhatIsNotAFileGivesTheDefault) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("a folder"));
    ASSERT_EQ(symlink(path("nowhere").toUtf8().constData(), path("dangling").toUtf8().constData()),
              0);
    // A named pipe without a writer: opening it to read would wait for ever.
    ASSERT_EQ(mkfifo(path("pipe").toUtf8().constData(), 0600), 0);
    for (const char* name : {"missing", "a folder", "dangling", "pipe"})
        EXPECT_EQ(ReadCount(path(name)), std::make_pair(9, 81)) << name;
}

TEST_F(CountFileAtWorst, UnreadableFileGivesTheDefault) {
    ASSERT_NO_FATAL_FAILURE(WriteBytes(path("Optim_boles.txt"), " .07\r\n 250\r\n"));
    ASSERT_EQ(chmod(path("Optim_boles.txt").toUtf8().constData(), 0), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(ReadCount(path("Optim_boles.txt")), std::make_pair(9, 81));
        return;
    }
    // Root reads a file whatever its mode: the reader runs as an ordinary
    // user instead, who may pass through the folder but not read the file.
    ASSERT_EQ(chmod(dir.path().toUtf8().constData(), 0711), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        if (access(path("Optim_boles.txt").toUtf8().constData(), R_OK) == 0) _exit(4);
        _exit(ReadCount(path("Optim_boles.txt")) == std::make_pair(9, 81) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another count was read; 3: no ordinary user; "
                                         "4: the file was readable";
}

// A picture and its broken copies in a folder: missing, empty, cut short at
// half and at its header, and with its middle overwritten.
class BrokenPictures : public testing::Test {
  protected:
    QTemporaryDir dir;

    static QByteArray Encoded(const char* format) {
        QImage img(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 2, y * 2, 128));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, format);
        return bytes;
    }

    // Broken versions of one picture that hold no picture at all, by name.
    static std::vector<std::pair<std::string, QByteArray>> Unreadable(const char* format) {
        const QByteArray good = Encoded(format);
        QByteArray scrambled = good;
        for (qsizetype i = 20; i < scrambled.size(); ++i) scrambled[i] = char(i * 131 % 251);
        return {{"empty", QByteArray()},
                {"cut after its header", good.left(30)},
                {"scrambled", scrambled}};
    }

    // Loads each broken file into a box that showed a picture; the names of
    // those that left something in it.
    std::vector<std::string> loadsOf(const char* format,
                                     const std::vector<std::pair<std::string, QByteArray>>& cases) {
        const QString goodPath = dir.filePath(QString("good.") + format);
        WriteBytes(goodPath, Encoded(format));
        std::vector<std::string> shown;
        for (const auto& [what, bytes] : cases) {
            const QString p = dir.filePath(QString::fromStdString(what) + "." + format);
            WriteBytes(p, bytes);
            tk::PictureBox box("box");
            box.autoSize = true;
            EXPECT_TRUE(box.loadPicture(goodPath.toStdString())) << format;
            const bool loaded = box.loadPicture(p.toStdString());
            if (loaded || !box.picture.empty() || box.pictureWidth != 0 || box.pictureHeight != 0)
                shown.push_back(what + " " + format);
        }
        return shown;
    }
};

TEST_F(BrokenPictures, UnreadableOrMissingLeaveTheBoxEmpty) {
    for (const char* format : {"JPG", "BMP"})
        EXPECT_EQ(loadsOf(format, Unreadable(format)), std::vector<std::string>{}) << format;
    tk::PictureBox box("box");
    box.picture = "Arxius_models/old.jpg";
    EXPECT_FALSE(box.loadPicture(dir.filePath("missing.jpg").toStdString()));
    EXPECT_EQ(box.picture, "");

    // A named pipe in place of a picture is not read: it would wait for a writer.
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.jpg"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    box.picture = "Arxius_models/old.jpg";
    PipeWatch watch(pipe);
    EXPECT_FALSE(box.loadPicture(pipe.toStdString()));
    EXPECT_FALSE(watch.caughtAReader()) << "the pipe was opened and waited on";
    EXPECT_EQ(box.picture, "");
}

TEST_F(BrokenPictures, CutShortLeaveTheBoxEmpty) {
    std::vector<std::string> shown;
    for (const char* format : {"JPG", "BMP"}) {
        const QByteArray good = Encoded(format);
        for (const std::string& s : loadsOf(format, {{"cut at half", good.left(good.size() / 2)}}))
            shown.push_back(s);
    }
    EXPECT_TRUE(shown.empty()) << "a picture cut short must leave its box empty: "
                               << testing::PrintToString(shown);
}

// A working folder whose pictures are all broken: the window loads, every
// reaction starts and runs, no message shows, and the boxes that should show
// the pictures stay empty.
TEST_F(BrokenPictures, ReactionsRunWithoutTheirPictures) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Arxius_models"));
    std::vector<QString> names = {"RT_Radis.jpg",     "RT_Radis800.jpg",   "alquimia1.jpg",
                                  "alquimia1800.jpg", "alquimia11152.jpg", "RT_Sinte.bmp",
                                  "RT_Descom.bmp",    "RT_Despla.bmp",     "RT_DDespla.bmp"};
    for (const char* code :
         {"FeO", "NH3", "HI", "HgO", "FeCuSO4", "ZnHCl", "NaClAgNO3", "Na2SO4BaNO32"})
        names.push_back(QString("RT_") + code + ".bmp");
    for (int i = 0; i <= 20; ++i) names.push_back(QString("RI_%1.bmp").arg(i));
    for (size_t i = 0; i < names.size(); ++i) {
        const auto broken = Unreadable(names[i].endsWith(".jpg") ? "JPG" : "BMP");
        ASSERT_NO_FATAL_FAILURE(WriteBytes(dir.filePath("Arxius_models/" + names[i]),
                                           broken[i % broken.size()].second));
    }

    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    struct Restore {
        QString path;
        ~Restore() { QDir::setCurrent(path); }
    } restore{saved};

    TestEnv env;
    window::Reaccions f;
    shell::WireMainWindow(f);
    f.load(window::StartUpResult{});
    EXPECT_EQ(f.picBrenova->picture, "");
    EXPECT_EQ(f.picRadis->picture, "");
    auto& m = f.menu;
    for (const reactions::Reaction& r : reactions::Catalogue()) {
        m.AccionsInici->onClick();
        reactions::MenuItemOf(f, r.code)->onClick();
        SCOPED_TRACE(f.sim.reactionCode);
        EXPECT_FALSE(f.sim.reactionCode.empty());
        EXPECT_GT(f.sim.nMolecules, 0);
        for (int i = 0; i < 50; ++i) f.tmrRellotge.onTick();
        EXPECT_EQ(f.picRI[0].picture, "");
        EXPECT_EQ(f.picRI[1].picture, "");
        for (int i = 0; i <= f.picIo.ubound(); ++i) {
            if (!f.picIo.exists(i)) continue;
            EXPECT_EQ(f.picIo[i].picture, "") << "picIo(" << i << ")";
        }
    }
    EXPECT_TRUE(env.desktop.messages.empty());
}

// Every document command in a folder that holds none of the documents: the
// failure message, once, and the program goes on.
TEST(MissingDocuments, EachCommandShowsTheFailureOnce) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    struct Restore {
        QString path;
        ~Restore() { QDir::setCurrent(path); }
    } restore{saved};
    for (const char* command : {"FinPre", "FinTeo", "FinProp", "FinGuia", "ArxiuText",
                                "ArxiuInformExem", "ArxiuInformFitxa"}) {
        TestEnv env;
        window::Reaccions f;
        shell::WireMainWindow(f);
        f.load(window::StartUpResult{});
        shell::DocumentCommand(f, command);
        ASSERT_EQ(env.desktop.messages.size(), 1u) << command;
        EXPECT_EQ(env.desktop.messages[0].substr(0, env.desktop.messages[0].find('\n')),
                  "El procés requerit ha fallat")
            << command;
        EXPECT_NE(env.desktop.messages[0].find(dir.path().toStdString() + "/Arxius_models/"),
                  std::string::npos)
            << env.desktop.messages[0];
        reactions::MenuItemOf(f, "FeO")->onClick();
        EXPECT_EQ(f.sim.reactionCode, "FeO") << command;
    }
}

// Ten copies of the simulator started at once, with their own runtime and
// temporary folders: one stays, the other nine end by themselves with status 0.
TEST(TenSimulators, ExactlyOneStays) {
    const QString program = QString(BRENOVA_MODELS_DIR) + "/Brenova";
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the simulator is not built: " << program.toStdString();
    QTemporaryDir runtime, temp;
    ASSERT_EQ(chmod(runtime.path().toUtf8().constData(), 0700), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("TMPDIR", temp.path());
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");

    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 10; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(BRENOVA_APP_DIR);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(program, {});
        copies.push_back(std::move(p));
    }
    for (auto& p : copies) ASSERT_TRUE(p->waitForStarted(10000));

    auto running = [&] {
        int n = 0;
        for (auto& p : copies) n += p->state() != QProcess::NotRunning;
        return n;
    };
    QElapsedTimer t;
    t.start();
    while (running() > 1 && t.elapsed() < 90000) {  // slow machines, sanitizers
        for (auto& p : copies) p->waitForFinished(50);
    }
    QThread::msleep(2000);  // the one left is not about to end as well
    for (auto& p : copies) p->waitForFinished(10);
    EXPECT_EQ(running(), 1);
    for (auto& p : copies) {
        if (p->state() != QProcess::NotRunning) continue;
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    for (auto& p : copies) {
        if (p->state() == QProcess::NotRunning) continue;
        p->kill();
        p->waitForFinished(5000);
    }
}

}  // namespace
