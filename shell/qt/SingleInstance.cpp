#include "shell/qt/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace shell {

const QByteArray SingleInstance::kActivate = "activate\n";

bool IsActivationRequest(const QByteArray& received) {
    // Only the one request is understood; anything else is ignored.
    return received == SingleInstance::kActivate;
}

namespace {
QString runtimeDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}
QString userTag() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QString::number(qulonglong(qHash(QDir::homePath())));
    return user;
}
}  // namespace

SingleInstance::SingleInstance(const QString& key)
    : socketName_(runtimeDir() + "/" + key + "-" + userTag() + ".socket"),
      lock_(std::make_unique<QLockFile>(runtimeDir() + "/" + key + ".lock")) {
    lock_->setStaleLockTime(0);  // a lock of a process that died is taken over
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimary() {
    if (!lock_->tryLock(0)) return false;
    QLocalServer::removeServer(socketName_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(socketName_);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (IsActivationRequest(s->read(64)) && onActivate) onActivate();
                s->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::activatePrimary(int timeoutMs) {
    // The first copy may still be starting: try for a while.
    for (int waited = 0; waited <= timeoutMs; waited += 100) {
        QLocalSocket s;
        s.connectToServer(socketName_);
        if (s.waitForConnected(100)) {
            s.write(kActivate);
            s.waitForBytesWritten(500);
            s.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

}  // namespace shell
