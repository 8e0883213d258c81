/*
 * Holds a colour as three signed 16-bit components and converts it to and from a packed opaque
 * ARGB word.
 */
#pragma once
#include <cstdint>

namespace tk {

// An RGB colour of three 0..255 components, as the programs name their colours.
struct Rgb {
    int16_t r = 0, g = 0, b = 0;
    constexpr Rgb() = default;
    constexpr Rgb(int red, int green, int blue)
        : r(static_cast<int16_t>(red)),
          g(static_cast<int16_t>(green)),
          b(static_cast<int16_t>(blue)) {}
    constexpr bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Rgb& o) const { return !(*this == o); }
    // Masks each component to its low byte, so 256 packs as 0; Rgb(1, 2, 3) gives 0xff010203.
    constexpr uint32_t argb() const {
        return 0xff000000u | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) |
               uint32_t(b & 255);
    }
    static constexpr Rgb fromArgb(uint32_t v) {
        return Rgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
    }
};

}  // namespace tk
