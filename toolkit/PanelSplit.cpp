/*
 * Shares a canvas between layout and side panel by arithmetic alone; the Form overload only passes
 * its fields to the other.
 */
#include "toolkit/PanelSplit.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Controls.h"

namespace tk {

PanelSplit splitCanvas(double width, double height, float viewWidth, float viewHeight,
                       bool panelShown, int panelLeast) {
    PanelSplit s;
    if (viewWidth <= 0 || viewHeight <= 0) return s;
    const double fitted = std::min(width / viewWidth, height / viewHeight);
    s.scale = fitted;
    if (!panelShown) {
        s.formLeft = std::max(0.0, (width - viewWidth * fitted) / 2);
        return s;
    }
    // On a 1000 by 750 canvas with a 10000 by 7500 view and panelLeast 300, fitted is 0.1 and
    // leaves no band; the scale drops to 0.07 and the panel spans 700 to 1000.
    if (width - viewWidth * fitted < panelLeast)
        s.scale = std::max(fitted / 4, std::min(fitted, (width - panelLeast) / viewWidth));
    // The first whole pixel past the layout (a rounding error is no pixel).
    s.panelLeft = int(std::ceil(viewWidth * s.scale - 1e-6));
    s.panelWidth = std::max(0, int(width) - s.panelLeft);
    return s;
}

PanelSplit splitCanvas(const Form& form, double width, double height) {
    return splitCanvas(width, height, form.viewWidth, form.viewHeight, form.panel.shown,
                       form.panel.leastWidth);
}

}  // namespace tk
