#pragma once
// One simulator per user: the first copy holds a lock and listens on a local
// socket; a later copy asks it to come to the front and then ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <functional>
#include <memory>

namespace shell {

// Whether what a later copy sent is the request to come to the front.
bool IsActivationRequest(const QByteArray& received);

class SingleInstance : public QObject {
  public:
    // key names the program; the lock and socket are per user.
    explicit SingleInstance(const QString& key);
    ~SingleInstance() override;
    // True for the first copy, which then listens for activation requests.
    bool becomePrimary();
    // From a later copy: asks the first one to come to the front.
    bool activatePrimary(int timeoutMs = 2000);
    // Called in the first copy when a later copy asks for it.
    std::function<void()> onActivate;
    static const QByteArray kActivate;

  private:
    QString socketName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace shell
