#pragma once
// Conversions of reals to 16-bit counts: CInt rounds half to even, Int floors.
#include <cmath>
#include <stdexcept>
#include <string>

#include "window/SimulationState.h"

namespace sim {

inline i16 CInt(double v) {
    double r = std::nearbyint(v);  // the default rounding mode rounds half to even
    if (!(r >= -32768.0 && r <= 32767.0))
        throw std::overflow_error("value " + std::to_string(v) + " does not fit a 16-bit count");
    return i16(r);
}

inline i16 Int(double v) {
    double r = std::floor(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw std::overflow_error("value " + std::to_string(v) + " does not fit a 16-bit count");
    return i16(r);
}

}  // namespace sim
