#include "shell/qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    // What holds the socket's name goes: a socket nobody answers on, a file,
    // a link (not what it leads to), or a folder with whatever it holds.
    struct stat st;
    if (::lstat(QFile::encodeName(path_).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        QDir(path_).removeRecursively();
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

InstanceLock::~InstanceLock() {
    if (fd_ < 0) return;
    // Removed while still held: a copy that opened it meanwhile sees it gone.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

InstanceLock::State InstanceLock::take() {
    if (fd_ >= 0) return State::Taken;
    const QByteArray path = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Not through a link, and without waiting on a pipe.
        const int fd =
            ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            error_ = errno;
            return errno == ELOOP || errno == EISDIR || errno == ENXIO ? State::Stale
                                                                       : State::Failed;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            ::close(fd);
            error_ = EINVAL;
            return State::Stale;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error_ = errno;
            ::close(fd);
            return error_ == EWOULDBLOCK ? State::Held : State::Failed;
        }
        // The copy that held it may have removed it as it ended: then the
        // lock is on a file nobody else will open, and a new one is made.
        struct stat now;
        if (::stat(path.constData(), &now) != 0 || now.st_ino != st.st_ino ||
            now.st_dev != st.st_dev) {
            ::close(fd);
            continue;
        }
        // Who holds it, for a person who looks; nothing reads it.
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, owner.constData(), size_t(owner.size()));
        }
        fd_ = fd;
        return State::Taken;
    }
    error_ = EAGAIN;
    return State::Failed;
}

bool InstanceLock::removeStale() {
    const QByteArray path = QFile::encodeName(path_);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return ::rmdir(path.constData()) == 0;
    return ::unlink(path.constData()) == 0;
}

const QByteArray SingleInstance::kActivate = "activate\n";

SingleInstance::SingleInstance(const QString& key) {
    const tk::PrivateFolder folder = tk::privateFolder();
    if (folder.path.isEmpty()) {
        why_ = folder.problem;
        return;
    }
    const QString socketName = tk::userName(key, ".socket");
    socketPath_ = folder.path + "/" + socketName;
    lockPath_ = folder.path + "/" + tk::userName(key, ".lock");
    lock_ = std::make_unique<InstanceLock>(lockPath_);
    // A socket's address holds a path of at most 106 bytes and its ending
    // zeros: a longer one is reached through this process's own handle on
    // the folder, which leads to the same place whatever the folder's length.
    if (QFile::encodeName(socketPath_).size() + 2 > qsizetype(sizeof(sockaddr_un::sun_path))) {
        folderFd_ = ::open(QFile::encodeName(folder.path).constData(),
                           O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folderFd_ < 0) {
            why_ = QCoreApplication::translate("shell::SingleInstance",
                                               "%1: no es pot obrir la carpeta")
                       .arg(folder.path);
            socketPath_.clear();
            return;
        }
        socketPath_ = QString("/proc/self/fd/%1/").arg(folderFd_) + socketName;
    }
}

SingleInstance::~SingleInstance() {
    server_.reset();
    if (folderFd_ >= 0) ::close(folderFd_);
}

void SingleInstance::serve() {
    if (socketPath_.isEmpty()) return;
    server_ = std::make_unique<ActivationServer>(socketPath_);
    server_->onActivate = [this] {
        if (onActivate) onActivate();
    };
    server_->listen();
}

SingleInstance::Role SingleInstance::claim() {
    using State = InstanceLock::State;
    State state = lock_ ? lock_->take() : State::Failed;
    // A copy that runs holds the lock: it may still be starting, so it is
    // given time to answer.
    if (state == State::Held || state == State::Stale) {
        if (activatePrimary(state == State::Held ? 2000 : 0)) return Role::AnotherCopy;
        // Nobody answers: what is no lock is removed, and the lock taken;
        // a holder that ended meanwhile let it go.
        if (state == State::Stale && !lock_->removeStale()) {
            why_ = QCoreApplication::translate(
                       "shell::SingleInstance",
                       "%1: no es pot treure el que ocupa el lloc del bloqueig")
                       .arg(lockPath_);
            serve();
            return Role::Alone;
        }
        state = lock_->take();
    }
    if (state == State::Taken) {
        serve();
        return Role::Primary;
    }
    if (!socketPath_.isEmpty() && state == State::Failed && activatePrimary(0))
        return Role::AnotherCopy;
    if (lock_) {
        switch (state) {
            case State::Held:
                why_ = QCoreApplication::translate("shell::SingleInstance",
                                                   "una altra còpia té el bloqueig i no respon");
                break;
            case State::Stale:
                why_ = QCoreApplication::translate(
                           "shell::SingleInstance",
                           "%1: el que ocupa el lloc del bloqueig no és un fitxer")
                           .arg(lockPath_);
                break;
            default:
                why_ = QCoreApplication::translate("shell::SingleInstance",
                                                   "%1: no es pot crear el bloqueig: %2")
                           .arg(lockPath_, tk::describeWriteError(lock_->error()));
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
