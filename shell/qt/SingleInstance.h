#pragma once
// One simulator per user: the first copy holds a lock and listens on a local
// socket, both in the user's private folder and named by the user's id; a
// later copy asks it to come to the front and then ends.
#include <QLocalServer>
#include <QLockFile>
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
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<ActivationServer> server_;
};

}  // namespace shell
