#include "shell/qt/SingleInstance.h"

#include <QLocalSocket>
#include <QThread>
#include <QVariant>

#include "toolkit/Files.h"

namespace shell {

namespace {
const qsizetype kMaxRequest = 64;
}

ActivationServer::ActivationServer(const QString& socketPath, int idleMs, int maxOpen)
    : path_(socketPath), idleMs_(idleMs), maxOpen_(maxOpen) {
    // The server may stop by itself (an accept that fails closes it): look
    // now and then, and listen again.
    watch_.setInterval(1000);
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (!isListening()) listen();
    });
}

ActivationServer::~ActivationServer() {
    // The connections go first, their signals no longer reaching this server.
    for (const QPointer<QLocalSocket>& s : open_)
        if (s) {
            s->disconnect(this);
            delete s.data();
        }
}

bool ActivationServer::isListening() const {
    return server_ && server_->isListening();
}

bool ActivationServer::listen() {
    if (isListening()) return true;
    // A server that stopped may still be on the call stack: it goes later.
    if (server_) server_->deleteLater();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &ActivationServer::accept);
    QLocalServer::removeServer(path_);
    if (!server_->listen(path_)) return false;
    watch_.start();
    return true;
}

void ActivationServer::accept() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        // Room for the newcomer: the oldest connection goes.
        while (int(open_.size()) >= maxOpen_) {
            QPointer<QLocalSocket> oldest = open_.front();
            open_.pop_front();
            if (oldest) drop(oldest);
        }
        // A connection outlives a server that stopped and is made anew.
        s->setParent(this);
        open_.push_back(s);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { read(s, false); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] { read(s, true); });
        QTimer::singleShot(idleMs_, s, [this, s] { drop(s); });
        read(s, false);  // what came with the connection
    }
}

void ActivationServer::read(QLocalSocket* s, bool ended) {
    if (s->property("dropped").toBool()) return;
    QByteArray line = s->property("received").toByteArray();
    line += s->read(kMaxRequest - line.size());
    const qsizetype end = line.indexOf('\n');
    if (end < 0 && line.size() < kMaxRequest && !ended) {
        s->setProperty("received", line);
        return;
    }
    const bool activate = end >= 0 && line.left(end + 1) == SingleInstance::kActivate;
    drop(s);
    if (activate && onActivate) onActivate();
}

void ActivationServer::drop(QLocalSocket* s) {
    for (auto it = open_.begin(); it != open_.end(); ++it)
        if (*it == s) {
            open_.erase(it);
            break;
        }
    if (s->property("dropped").toBool()) return;
    s->setProperty("dropped", true);
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

const QByteArray SingleInstance::kActivate = "activate\n";

SingleInstance::SingleInstance(const QString& key) {
    const tk::PrivateFolder folder = tk::privateFolder();
    if (folder.path.isEmpty()) {
        why_ = folder.problem;
        return;
    }
    socketPath_ = folder.path + "/" + tk::userName(key, ".socket");
    lockPath_ = folder.path + "/" + tk::userName(key, ".lock");
    lock_ = std::make_unique<QLockFile>(lockPath_);
    lock_->setStaleLockTime(0);  // a lock of a process that died is taken over
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::serve() {
    if (socketPath_.isEmpty()) return;
    server_ = std::make_unique<ActivationServer>(socketPath_);
    server_->onActivate = [this] {
        if (onActivate) onActivate();
    };
    server_->listen();
}

SingleInstance::Role SingleInstance::claim() {
    if (lock_ && lock_->tryLock(0)) {
        serve();
        return Role::Primary;
    }
    // The lock is held by a copy that runs, or it cannot be taken at all (no
    // private folder, a full or read-only one): only an answer tells.
    const bool held = lock_ && lock_->error() == QLockFile::LockFailedError;
    if (!socketPath_.isEmpty() && activatePrimary(held ? 2000 : 0)) return Role::AnotherCopy;
    if (lock_) {
        switch (lock_->error()) {
            case QLockFile::LockFailedError:
                why_ = "una altra còpia té el bloqueig i no respon";
                break;
            case QLockFile::PermissionError:
                why_ = lockPath_ + ": no es pot escriure a la carpeta";
                break;
            default:
                why_ = lockPath_ + ": no es pot crear el bloqueig";
                break;
        }
    }
    serve();
    return Role::Alone;
}

bool SingleInstance::activatePrimary(int timeoutMs) {
    // The first copy may still be starting: try for a while.
    for (int waited = 0; waited <= timeoutMs; waited += 100) {
        QLocalSocket s;
        s.connectToServer(socketPath_);
        if (s.waitForConnected(100)) {
            s.write(kActivate);
            s.waitForBytesWritten(500);
            s.disconnectFromServer();
            return true;
        }
        if (waited + 100 <= timeoutMs) QThread::msleep(100);
    }
    return false;
}

}  // namespace shell
