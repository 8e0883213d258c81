// Start-up: the screen profile and the particle count file.
#include "shell/StartUp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "tests/Env.h"

namespace {

// The bounds belong to the standard range: 14000 and 16000 keep scale 1, while 13999 and 16001
// already change it. The flag is -1 for yes and 0 for no.
TEST(ScreenProfile, StrictBoundsAtFourteenAndSixteenThousandTwips) {
    struct Case {
        float width, scale;
        int16_t nonStandard;
    } cases[] = {{13999, 0.78125f, -1}, {14000, 1, 0},       {15360, 1, 0},        {16000, 1, 0},
                 {16001, 1.125f, -1},   {20490, 1.125f, -1}, {12000, 0.78125f, -1}};
    for (auto c : cases) {
        window::StartUpResult r = shell::ProfileFromWidth(c.width);
        EXPECT_EQ(r.screenScale, c.scale) << c.width;
        EXPECT_EQ(r.screenNonStandard, c.nonStandard) << c.width;
    }
}

class CountFile : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string path() const { return dir.filePath("Optim_boles.txt").toStdString(); }
    // Binary mode keeps the line-end bytes as given. The stream is a temporary, so the file is
    // closed at the end of the statement, before read() opens it.
    void write(const std::string& bytes) { std::ofstream(path(), std::ios::binary) << bytes; }
    std::pair<int, int> read() {
        // No case expects -1, so an output left unset shows up.
        int16_t side = -1, count = -1;
        shell::ReadParticleCount(path(), side, count);
        return {side, count};
    }
};

// The count is the second item. The side is its square root, rounded and kept between 9 and 20:
// 250 gives 15.8, so side 16 and count 256, while 50 gives 7.07 and is raised to 9 and 81.
TEST_F(CountFile, ItemsGiveTheRoundedSideAndItsSquare) {
    struct Case {
        const char* bytes;
        int side, count;
    } cases[] = {
        {" .07\r\n 250\r\n", 16, 256},
        {" .07\r\n 50\r\n", 9, 81},
        {" .07\r\n 100\r\n", 10, 100},
        {" .07\r\n 120\r\n", 11, 121},
        {" .07\r\n 200\r\n", 14, 196},
        {" .07\r\n 300\r\n", 17, 289},
        {" .07\r\n 390\r\n", 20, 400},
        {" .07\r\n 400\r\n", 20, 400},
        {" .07, 250\r\n", 16, 256},
        {" .07\n250", 16, 256},
        // Hand-edited counts above the largest calibration are taken as 400.
        {" .07\r\n 10000\r\n", 20, 400},
    };
    for (auto c : cases) {
        write(c.bytes);
        EXPECT_EQ(read(), std::make_pair(c.side, c.count)) << c.bytes;
    }
}

TEST_F(CountFile, AnyFailureFallsBackToEightyOne) {
    // 40000, which is beyond a signed 16-bit integer, falls back to 81, whereas 10000 in the test
    // above is cut down to 400.
    const std::vector<std::string> bad = {
        " .07\r\n", " .07\r\n -5\r\n", " .07\r\n 40000\r\n",    " .07\r\n abc\r\n",
        "",         "\r\n\r\n",        std::string(100000, 'x')};
    for (const std::string& b : bad) {
        write(b);
        EXPECT_EQ(read(), std::make_pair(9, 81)) << b.substr(0, 20);
    }
    std::string binary = {'\0', '\x01', '\xff', '\r', '\n', '\x7f', '2', '5', '0'};
    // The string is built from a list of characters, so its leading zero byte reaches the file and
    // does not end the text.
    write(binary);
    EXPECT_EQ(read(), std::make_pair(9, 81));
}

TEST_F(CountFile, MissingDirectoryOrDanglingLinkFallsBack) {
    EXPECT_EQ(read(), std::make_pair(9, 81)) << "no file";
    std::filesystem::create_directory(path());
    EXPECT_EQ(read(), std::make_pair(9, 81)) << "a directory";
    // The path has to be free again, since create_symlink fails on an existing name.
    std::filesystem::remove(path());
    std::filesystem::create_symlink(dir.filePath("nowhere").toStdString(), path());
    EXPECT_EQ(read(), std::make_pair(9, 81)) << "a dangling link";
}

// Reading stops at the first character that cannot belong to the number. Text without digits gives
// 0, so the result alone does not tell a failure from a real zero.
TEST(NumericValue, LeadingNumberBlanksSkipped) {
    EXPECT_DOUBLE_EQ(shell::NumericValue(" .07"), 0.07);
    EXPECT_DOUBLE_EQ(shell::NumericValue(" 250 "), 250);
    EXPECT_DOUBLE_EQ(shell::NumericValue("-5"), -5);
    EXPECT_DOUBLE_EQ(shell::NumericValue("12abc"), 12);
    EXPECT_DOUBLE_EQ(shell::NumericValue("abc"), 0);
    EXPECT_DOUBLE_EQ(shell::NumericValue("1e3"), 1000);
    EXPECT_DOUBLE_EQ(shell::NumericValue("."), 0);
}

TEST(StartUpWindow, FirstTickMeasuresReadsAndHandsOver) {
    TestEnv env;
    QTemporaryDir dir;
    std::string file = dir.filePath("Optim_boles.txt").toStdString();
    std::ofstream(file, std::ios::binary) << " .07\r\n 250\r\n";
    shell::ControlPantalla w;
    w.width = 20490;
    w.countFile = file;
    int shown = 0;
    window::StartUpResult got;
    // Counts the calls and copies the result, so the checks can still look at it after the window
    // has unloaded.
    w.showMain = [&](const window::StartUpResult& r) {
        ++shown;
        got = r;
    };
    env.timers.watch(w.Timer1);
    w.show();
    EXPECT_EQ(w.windowState, tk::WindowState::Maximized);
    env.timers.advance(5);
    EXPECT_EQ(shown, 1) << "the one-shot timer runs once";
    EXPECT_FALSE(w.Timer1.enabled());
    EXPECT_FALSE(w.loaded);
    EXPECT_EQ(got.screenScale, 1.125f);
    EXPECT_EQ(got.nSide, 16);
    EXPECT_EQ(got.nCalibrated, 256);
}

}  // namespace
