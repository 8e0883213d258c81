#pragma once
// Catches a reader waiting on a named pipe, for tests of a pipe in place of a file.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <thread>

// Opens a pipe for writing now and then, after a second: that succeeds only
// while something waits to read it, and lets that reader go.
class PipeWatch {
  public:
    explicit PipeWatch(const QByteArray& path)
        : thread_([this, path] {
              for (int ms = 0; !stop_; ms += 10) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  if (ms < 1000) continue;
                  int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      caught_ = true;
                      ::close(fd);
                  }
              }
          }) {}
    ~PipeWatch() {
        stop_ = true;
        thread_.join();
    }
    bool caughtAReader() const { return caught_; }

  private:
    std::atomic<bool> stop_{false}, caught_{false};
    std::thread thread_;
};
