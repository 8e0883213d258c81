#pragma once
// Lays out one layer of the ionic solid (mercury(II) oxide) as balls of two kinds.
namespace shell {
class Reaccions;
}

namespace drawing {

class CSolido {
public:
    // Origin of the layer (plain storage).
    float XB = 0, YB = 0, ZB = 0;
};

}  // namespace drawing
