// The particle count file reader on any bytes: it never fails, and what it
// gives is always a grid side from 9 to 20 with its square as the count. The
// bytes are a file in memory, read through its path, so nothing is left on disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/StartUp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("count-file", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != ssize_t(size)) {
        std::fprintf(stderr, "the file in memory cannot be written\n");
        std::abort();
    }
    int16_t nSide = -1, nCalibrated = -1;
    shell::ReadParticleCount(path, nSide, nCalibrated);
    if (nSide < 9 || nSide > 20 || nCalibrated != nSide * nSide) {
        std::fprintf(stderr, "count file gave nSide %d, nCalibrated %d\n", nSide, nCalibrated);
        std::abort();
    }
    return 0;
}
