#pragma once
// How a window's canvas is shared between the form's layout and a side panel
// (the chart), without a display: the view only places what this decides.
namespace tk {

class Form;

struct PanelSplit {
    double scale = 1.0 / 15.0;  // pixels a twip of the layout
    double formLeft = 0;        // canvas pixels left of the layout
    // The panel's band on the canvas, in pixels; no width while it is hidden.
    int panelLeft = 0, panelWidth = 0;
};

// The layout at the one uniform scale that fits it to the canvas. While the
// panel is hidden the layout is centred, as always; while it shows, the layout
// moves to the left and the panel takes the rest of the width, and where that
// band is narrower than the panel's least width the layout is scaled down
// until the panel has it (the layout keeps at least a quarter of its scale).
PanelSplit splitCanvas(double width, double height, float viewWidth, float viewHeight,
                       bool panelShown, int panelLeast);
PanelSplit splitCanvas(const Form& form, double width, double height);

}  // namespace tk
