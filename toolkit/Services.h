#pragma once
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tk {

// Time as the programs see it. Monotonic milliseconds drive timers and
// measurements; the time of day is what the stopwatch and the reseeding read.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t monotonicMs() const = 0;
    virtual double secondsSinceMidnight() const = 0;
};

// The one uniform generator of a program: values in [0, 1).
class Random {
  public:
    virtual ~Random() = default;
    virtual float next() = 0;
    // Reseed from the clock; a generator with a fixed seed for tests ignores it.
    virtual void reseedFromClock() = 0;
};

// Why a program that is not there cannot be started; in the installed
// language through tk::translate("tk::Desktop", kNoSuchProgram).
inline constexpr const char* kNoSuchProgram =
    QT_TRANSLATE_NOOP("tk::Desktop", "el fitxer no existeix");

enum class Pointer { Arrow, Hourglass, Cross, Custom };

// What the programs ask of the desktop beyond their own windows.
class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
    // Opens a document with the desktop's default application; false when
    // that cannot start. The opener may fail later (no application for the
    // document's kind): then failed, if given, is called.
    virtual bool openDocument(const std::string& path, std::function<void()> failed = {}) = 0;
    // Starts a program with its working folder and arguments; empty on
    // success, else why not, in the interface's language ("el fitxer no existeix").
    virtual std::string startProgram(const std::string& program, const std::string& workingDir,
                                     const std::vector<std::string>& arguments = {}) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setPointer(Pointer p, const std::string& customPicture = {}) = 0;
    virtual void quit(int code) = 0;
};

// The services in force, set once by each program (and by tests).
struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Desktop* desktop = nullptr;
};
Services& services();

inline Clock& clock() {
    return *services().clock;
}
inline Random& random() {
    return *services().random;
}
inline Desktop& desktop() {
    return *services().desktop;
}

// A clock that only moves when told: for tests and the headless probe.
class VirtualClock : public Clock {
  public:
    int64_t nowMs = 0;
    double midnightOffsetS = 36000.0;  // 10:00 when the clock starts
    int64_t monotonicMs() const override { return nowMs; }
    double secondsSinceMidnight() const override {
        double s = midnightOffsetS + double(nowMs) / 1000.0;
        while (s >= 86400.0) s -= 86400.0;
        return s;
    }
};

// A small, well-mixed generator (xorshift-multiply) with an explicit seed.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(uint64_t seed, bool fixed) : state_(seed ? seed : 1), fixed_(fixed) {}
    float next() override;
    void reseedFromClock() override;
    void seed(uint64_t s) { state_ = s ? s : 1; }

  private:
    uint64_t state_;
    bool fixed_;
};

// Records what the programs ask of the desktop, without doing it.
class RecordingDesktop : public Desktop {
  public:
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::string> started;
    std::vector<std::vector<std::string>> arguments;  // of each program started
    std::string clipboard;
    bool openSucceeds = true;
    bool openerFailsLater = false;  // the opener starts, then finds no application
    std::string startFailure;
    Pointer pointer = Pointer::Arrow;
    int quitCode = -1;
    bool failMissingFiles = true;

    void messageBox(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    bool openDocument(const std::string& path, std::function<void()> failed = {}) override;
    std::string startProgram(const std::string& program, const std::string&,
                             const std::vector<std::string>& arguments = {}) override;
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::string clipboardText() const override { return clipboard; }
    void setPointer(Pointer p, const std::string&) override { pointer = p; }
    void quit(int code) override { quitCode = code; }
};

}  // namespace tk
