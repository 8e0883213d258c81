// The single-instance server on any bytes a client sends: the real server
// reads them from a real connection and answers. Only a first line that is
// the request brings the program to the front; every connection is closed
// and the server goes on listening, whatever arrives.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/qt/SingleInstance.h"

namespace {

struct Harness {
    int argc = 1;
    char name[8] = "fuzzer";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir folder;
    shell::ActivationServer server{folder.filePath("fuzz.socket")};
    int activations = 0;
    Harness() {
        ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
        server.onActivate = [this] { ++activations; };
        if (!server.listen()) {
            std::fprintf(stderr, "the server cannot listen in %s\n", qPrintable(folder.path()));
            std::abort();
        }
    }
};

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    Harness* h = &harness;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int before = h->activations;
    {
        QLocalSocket client;
        client.connectToServer(h->folder.filePath("fuzz.socket"));
        if (!client.waitForConnected(2000)) Fail("the server did not take the connection");
        // The first byte, if any, splits the rest in two writes.
        const qsizetype cut =
            bytes.isEmpty() ? 0 : qsizetype(uint8_t(bytes[0])) % (bytes.size() + 1);
        for (const QByteArray& piece : {bytes.left(cut), bytes.mid(cut)}) {
            if (piece.isEmpty()) continue;
            client.write(piece);
            client.waitForBytesWritten(1000);
            QCoreApplication::processEvents();
        }
        client.disconnectFromServer();
    }
    QElapsedTimer t;
    t.start();
    while (h->server.openConnections() > 0 || t.elapsed() < 1) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (t.elapsed() > 5000) Fail("a connection was left open");
    }
    // Connections the server let go are deleted by the event loop, which the
    // fuzzer does not run: delete them here, or they would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool request = bytes.startsWith(shell::SingleInstance::kActivate);
    if (h->activations - before != (request ? 1 : 0)) {
        std::fprintf(stderr, "%d bytes gave %d activations\n", int(size), h->activations - before);
        std::abort();
    }
    if (!h->server.isListening()) Fail("the server stopped listening");
    return 0;
}
