#pragma once
// How a body's velocity takes the three cosines of its direction: in one of
// their six orders, drawn from the generator. The simulation's speeds and the
// launcher's swarm draw it alike.
#include <cmath>

#include "toolkit/Services.h"

namespace tk {

struct Axes {
    float x, y, z;
};

// One draw of the generator, Int(u * 6 + 1) = 1..6, picks the order.
inline Axes DrawAxisOrder(float c1, float c2, float c3) {
    static constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const float c[3] = {c1, c2, c3};
    const int draw = int(std::floor(random().next() * 6 + 1));
    const int* order = kOrders[draw >= 1 && draw <= 5 ? draw - 1 : 5];
    return {c[order[0]], c[order[1]], c[order[2]]};
}

}  // namespace tk
