// The particle count file reader on any bytes: it never fails, and what it
// gives is always a grid side from 9 to 20 with its square as the count. The
// same bytes also make a good file (a count, blank lines before it, anything
// after it): within the reader's first 64 KiB it gives exactly its count,
// beyond them the default. The bytes are a file in memory, read through its
// path, so nothing is left on disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/StartUp.h"

namespace {

const size_t kLimit = 64 * 1024;  // what the reader looks at

void Read(const std::string& bytes, int16_t& nSide, int16_t& nCalibrated) {
    static const int fd = ::memfd_create("count-file", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) {
        std::fprintf(stderr, "the file in memory cannot be written\n");
        std::abort();
    }
    nSide = nCalibrated = -1;
    shell::ReadParticleCount(path, nSide, nCalibrated);
    if (nSide < 9 || nSide > 20 || nCalibrated != nSide * nSide) {
        std::fprintf(stderr, "count file gave nSide %d, nCalibrated %d\n", nSide, nCalibrated);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int16_t nSide, nCalibrated;
    Read(std::string(reinterpret_cast<const char*>(data), size), nSide, nCalibrated);

    // A good file: the count from the first two bytes, as many blank lines
    // before it as the next two bytes say (times three, so the limit is
    // reached), and the rest of the bytes after its line.
    if (size < 4) return 0;
    const int count = (data[0] | data[1] << 8) % 1000;
    const size_t blank = size_t(data[2] | data[3] << 8) * 3 % 80000;
    const std::string text = std::string(blank / 2, '\n') + std::string(blank - blank / 2, ' ') +
                             " .07\r\n " + std::to_string(count) + "\r\n";
    Read(text + std::string(reinterpret_cast<const char*>(data) + 4, size - 4), nSide, nCalibrated);
    int expected = -1;
    if (text.size() <= kLimit) {
        const int side = int(std::lround(std::sqrt(double(count > 400 ? 400 : count))));
        expected = side < 9 ? 81 : side * side;
    } else if (blank >= kLimit) {
        expected = 81;  // nothing but blanks in what is read
    }
    if (expected >= 0 && nCalibrated != expected) {
        std::fprintf(stderr, "a good file of count %d after %zu blanks gave %d, not %d\n", count,
                     blank, nCalibrated, expected);
        std::abort();
    }
    return 0;
}
