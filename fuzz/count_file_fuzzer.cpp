// The particle count file reader on any bytes: it never fails, and what it
// gives is always a grid side from 9 to 20 with its square as the count.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/StartUp.h"

namespace {
std::string FilePath() {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/brenova-count-fuzz-" +
           std::to_string(getpid()) + ".txt";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = FilePath();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);

    int16_t nSide = -1, nCalibrated = -1;
    shell::ReadParticleCount(path, nSide, nCalibrated);
    if (nSide < 9 || nSide > 20 || nCalibrated != nSide * nSide) {
        std::fprintf(stderr, "count file gave nSide %d, nCalibrated %d\n", nSide, nCalibrated);
        std::abort();
    }
    return 0;
}
