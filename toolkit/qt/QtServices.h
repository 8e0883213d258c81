#pragma once
// The desktop services of a running program, through Qt.
#include <QElapsedTimer>

#include "toolkit/Services.h"

class QWidget;

namespace tk {

// A dialog opened from `from` takes the size of the texts `from` shows (a
// window's menu bar if it has one, else its own font), which follow the
// screen's scale as the windows do; Qt would give it the desktop's font.
void scaleDialog(QWidget* dialog, const QWidget* from);

class SystemClock : public Clock {
  public:
    SystemClock() { timer_.start(); }
    int64_t monotonicMs() const override { return timer_.elapsed(); }
    double secondsSinceMidnight() const override;

  private:
    QElapsedTimer timer_;
};

class QtDesktop : public Desktop {
  public:
    void messageBox(const std::string& text, const std::string& title) override;
    // Through xdg-open, whose exit status tells whether an application took
    // the document.
    bool openDocument(const std::string& path, std::function<void()> failed = {}) override;
    std::string startProgram(const std::string& program, const std::string& workingDir,
                             const std::vector<std::string>& arguments = {}) override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() const override;
    void setPointer(Pointer p, const std::string& customPicture) override;
    void quit(int code) override;

  private:
    bool overridden_ = false;
};

}  // namespace tk
