// The single-instance server on whatever its clients do: up to four
// connections at once, opened, written to in pieces, closed or left idle in
// any order the bytes say. Only a connection whose first line is the request
// brings the program to the front; every connection is closed and the server
// goes on listening, answering a new request while idle ones stay open. When
// the first byte says so, a copy also claims its role over a lock place that
// holds what the bytes make of it (garbage, another user's file, a link, a
// pipe, a folder): nobody answers there, so it must take the lock at once and
// leave nothing when it goes.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "shell/qt/SingleInstance.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct Harness {
    int argc = 1;
    char name[8] = "fuzzer";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir folder;
    QString socket = folder.filePath("fuzz.socket");
    shell::ActivationServer server{socket};
    int activations = 0;
    Harness() {
        ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        server.onActivate = [this] { ++activations; };
        if (!server.listen()) Fail("the server cannot listen");
    }
    void spin() { QCoreApplication::processEvents(QEventLoop::AllEvents, 2); }
};

// One client connection and everything it has sent.
struct Client {
    std::unique_ptr<QLocalSocket> socket;
    QByteArray sent;
};

// Sends the request on a connection of its own and waits until it counts,
// with the activations the bytes sent so far must give.
void RequestAnswered(Harness& h, int target) {
    QLocalSocket s;
    s.connectToServer(h.socket);
    if (!s.waitForConnected(2000)) Fail("the server did not take a request beside idle ones");
    s.write(shell::SingleInstance::kActivate);
    s.waitForBytesWritten(1000);
    QElapsedTimer t;
    t.start();
    while (h.activations < target && t.elapsed() < 5000) h.spin();
    if (h.activations != target) Fail("a request beside idle connections was not answered");
}

// A claim over a lock place the bytes fill.
void ClaimOverStaleLock(Harness& h, const QByteArray& bytes) {
    const QString lock = h.folder.filePath("fuzz-claim-" + QString::number(::geteuid()) + ".lock");
    const QByteArray native = QFile::encodeName(lock);
    switch (bytes.isEmpty() ? 0 : uint8_t(bytes[0]) % 5) {
        case 0: {
            QFile f(lock);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                Fail("the lock cannot be planted");
            break;
        }
        case 1: {
            QFile f(lock);
            if (!f.open(QIODevice::WriteOnly)) Fail("the lock cannot be planted");
            f.write(bytes);
            f.close();
            // Another user's where that can be made; else a link.
            if (::geteuid() == 0 ? ::chown(native.constData(), 65534, 65534) != 0
                                 : !QFile::remove(lock) || !QFile::link(h.socket, lock))
                Fail("the lock cannot be planted");
            break;
        }
        case 2:
            if (!QFile::link(h.folder.filePath("gone/" + QString::fromLatin1(bytes.toHex())), lock))
                Fail("the link cannot be planted");
            break;
        case 3:
            if (::mkfifo(native.constData(), 0600) != 0) Fail("the pipe cannot be planted");
            break;
        case 4:
            if (!QDir().mkpath(lock)) Fail("the folder cannot be planted");
            break;
    }
    {
        shell::SingleInstance copy("fuzz-claim");
        if (copy.claim() != shell::SingleInstance::Role::Primary)
            Fail("a stale lock was not taken");
        if (!QFileInfo(lock).isFile() || QFileInfo(lock).isSymLink())
            Fail("the lock is not a file of its own");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QDir(h.folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot) !=
        QStringList{"fuzz.socket"})
        Fail("a copy that went left something behind");
    if (!QFileInfo::exists(h.socket)) Fail("the planted link took the server's socket");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    Harness& h = harness;
    const int before = h.activations;
    std::array<Client, 4> clients;
    int expected = 0;
    auto finish = [&](Client& c) {
        if (!c.socket) return;
        c.socket->disconnectFromServer();
        c.socket.reset();
        expected += c.sent.startsWith(shell::SingleInstance::kActivate);
        c.sent.clear();
    };
    // The script: an operation and a connection a byte, then what it writes.
    size_t i = 1;
    while (i < size) {
        const uint8_t op = data[i++];
        Client& c = clients[op & 3];
        switch (op >> 2 & 3) {
            case 0:  // open
                if (c.socket) break;
                c.socket = std::make_unique<QLocalSocket>();
                c.socket->connectToServer(h.socket);
                if (!c.socket->waitForConnected(2000)) Fail("the server did not take a connection");
                break;
            case 1: {  // write up to 15 bytes
                const size_t n = std::min<size_t>(op >> 4, size - i);
                if (c.socket && n > 0) {
                    const QByteArray piece(reinterpret_cast<const char*>(data + i), qsizetype(n));
                    c.socket->write(piece);
                    c.socket->waitForBytesWritten(1000);
                    c.sent += piece;
                }
                i += n;
                break;
            }
            case 2:  // close
                finish(c);
                break;
            case 3:  // let the server run
                h.spin();
                break;
        }
    }
    // Connections opened and never written to stay idle while a new request comes.
    bool idle = false;
    for (Client& c : clients) idle |= c.socket && c.sent.isEmpty();
    if (idle) {
        // A request already sent on a connection still open counts as soon as its line is whole.
        int sent = expected + 1;
        for (Client& c : clients)
            sent += c.socket && c.sent.startsWith(shell::SingleInstance::kActivate);
        RequestAnswered(h, before + sent);
        ++expected;
    }
    for (Client& c : clients) finish(c);
    QElapsedTimer t;
    t.start();
    while (h.server.openConnections() > 0 || t.elapsed() < 1) {
        h.spin();
        if (t.elapsed() > 5000) Fail("a connection was left open");
    }
    // Connections the server let go are deleted by the event loop, which the
    // fuzzer does not run: delete them here, or they would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (h.activations - before != expected) {
        std::fprintf(stderr, "%d requests gave %d activations\n", expected, h.activations - before);
        std::abort();
    }
    if (!h.server.isListening()) Fail("the server stopped listening");
    if (size > 0 && data[0] & 1)
        ClaimOverStaleLock(h, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
