#pragma once
// One simulator per user: the first copy holds a lock and listens on a local
// socket, both in the user's private folder and named by the user's id; a
// later copy asks it to come to the front and then ends.
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class QLocalSocket;

namespace shell {

// Serves activation requests on a local socket: a connection's first line,
// at most 64 bytes, is read, and "activate" brings the program to the front.
// The server keeps serving whatever its clients do: a connection that sends
// nothing is dropped after idleMs, no more than maxOpen are kept open (the
// oldest goes), and the server listens again if it ever stops.
class ActivationServer : public QObject {
  public:
    ActivationServer(const QString& socketPath, int idleMs = 2000, int maxOpen = 16);
    ~ActivationServer() override;
    // Listens, taking the place of a socket nobody answers on; false if it cannot.
    bool listen();
    bool isListening() const;
    int openConnections() const { return int(open_.size()); }
    std::function<void()> onActivate;

  private:
    void accept();
    // Reads what has come; ended when the client has gone.
    void read(QLocalSocket* s, bool ended);
    void drop(QLocalSocket* s);
    QString path_;
    int idleMs_;
    int maxOpen_;
    QLocalServer* server_ = nullptr;
    QTimer watch_;
    std::deque<QPointer<QLocalSocket>> open_;
};

// The first copy's lock: an advisory lock (flock) on a regular file of the
// private folder, held as long as the copy runs. The system lets it go when
// its process ends however it ends, so whatever a dead copy left (a file
// empty, garbage, written on another host) is simply taken over.
class InstanceLock {
  public:
    explicit InstanceLock(const QString& path) : path_(path) {}
    ~InstanceLock();  // a lock held is removed with its file
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class State {
        Taken,   // this copy holds it now
        Held,    // a process that runs holds it
        Stale,   // what lies at the path is no lock (a link, a folder, a pipe, another user's file)
        Failed,  // the file cannot be made (a read-only folder, no private folder)
    };
    State take();
    // Removes what lies at the path when it is no lock: a file, a link
    // (never what it leads to), a pipe or an empty folder.
    bool removeStale();
    bool taken() const { return fd_ >= 0; }
    int error() const { return error_; }

  private:
    QString path_;
    int fd_ = -1;
    int error_ = 0;
};

class SingleInstance : public QObject {
  public:
    // key names the program; the lock and socket are per user.
    explicit SingleInstance(const QString& key);
    ~SingleInstance() override;

    enum class Role {
        Primary,      // the first copy: it holds the lock and serves
        AnotherCopy,  // another copy runs and was asked to come to the front
        Alone,        // no lock, and no other copy answers: start anyway
    };
    // Claims the role of this copy; the first copy and a copy that starts
    // alone then serve activation requests where they can. For Alone, why()
    // says what kept the lock from being taken.
    Role claim();
    QString why() const { return why_; }
    // From a later copy: asks the first one to come to the front; false when
    // no copy answers within the time.
    bool activatePrimary(int timeoutMs = 2000);
    // Called in the serving copy when a later copy asks for it.
    std::function<void()> onActivate;
    static const QByteArray kActivate;

    QString socketPath() const { return socketPath_; }
    QString lockPath() const { return lockPath_; }

  private:
    void serve();
    QString socketPath_;
    QString lockPath_;
    QString why_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<ActivationServer> server_;
    int folderFd_ = -1;  // the private folder, when the socket is reached through it
};

}  // namespace shell
