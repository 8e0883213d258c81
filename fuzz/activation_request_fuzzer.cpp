// What the single-instance socket receives: only the exact request brings
// the first copy to the front, whatever else arrives.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/qt/SingleInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The server reads at most 64 bytes of a connection.
    const QByteArray received(reinterpret_cast<const char*>(data),
                              qsizetype(size < 64 ? size : 64));
    const bool exact =
        received.size() == 9 && std::memcmp(received.constData(), "activate\n", 9) == 0;
    if (shell::IsActivationRequest(received) != exact) {
        std::fprintf(stderr, "request of %d bytes judged wrongly\n", int(received.size()));
        std::abort();
    }
    return 0;
}
