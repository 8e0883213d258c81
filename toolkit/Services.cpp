/*
 * Keeps the process's single Services object, and implements a seedable generator and a desktop
 * that logs requests and answers from its flags.
 */
#include "toolkit/Services.h"

#include <chrono>
#include <filesystem>

#include "toolkit/Language.h"

namespace tk {

Services& services() {
    static Services s;
    return s;
}

float SeededRandom::next() {
    // A zero state would stay zero for ever, so the constructor and seed() turn 0 into 1.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    uint64_t v = state_ * 2685821657736338717ull;
    // 24 random bits give every float in [0, 1) on a uniform grid, never 1.
    return float(v >> 40) / 16777216.0f;
}

void SeededRandom::reseedFromClock() {
    if (fixed_) return;
    auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    seed(uint64_t(t) * 0x9E3779B97F4A7C15ull);
}

bool RecordingDesktop::openDocument(const std::string& path, std::function<void()> failed) {
    opened.push_back(path);
    if (failMissingFiles && !std::filesystem::exists(path)) return false;
    // failed runs inside this call, before true is returned.
    if (openSucceeds && openerFailsLater && failed) failed();
    return openSucceeds;
}

std::string RecordingDesktop::startProgram(const std::string& program, const std::string&,
                                           const std::vector<std::string>& args) {
    started.push_back(program);
    arguments.push_back(args);
    // A preset startFailure wins over the file check; the attempt is logged either way.
    if (!startFailure.empty()) return startFailure;
    if (failMissingFiles && !std::filesystem::exists(program))
        return translate("tk::Desktop", kNoSuchProgram);
    return {};
}

}  // namespace tk
