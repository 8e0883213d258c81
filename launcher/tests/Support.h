#pragma once
// Temporary folders for the launcher's tests: a count file of their own and a
// working folder that holds (or lacks) the files the launcher looks for.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "launcher/StartUp.h"

namespace quilmara::testing {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end.
class TempDir {
  public:
    TempDir() {
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("quilmara-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

// Makes a folder the working folder for the scope.
class WorkingDir {
  public:
    explicit WorkingDir(const fs::path& p) : saved_(fs::current_path()) { fs::current_path(p); }
    ~WorkingDir() { fs::current_path(saved_); }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

  private:
    fs::path saved_;
};

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Filled squares in a caption (one per growth step).
inline int squares(const std::string& caption) {
    const std::string mark = "\u25A0";
    int n = 0;
    for (size_t at = caption.find(mark); at != std::string::npos; at = caption.find(mark, at + 1))
        ++n;
    return n;
}

// The screen profile (its scale) the title window is laid out for, put back
// to the standard one when it goes, whatever a test does meanwhile.
struct Profile {
    explicit Profile(float scale) {
        screenScale = scale;
        screenNonStandard = scale == 1 ? sim::False : sim::True;
    }
    ~Profile() {
        screenScale = 1;
        screenNonStandard = sim::False;
    }
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
};

}  // namespace quilmara::testing
