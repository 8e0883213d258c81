#pragma once
#include <string>
#include <vector>

#include "toolkit/Controls.h"

class QFont;

namespace tk {

struct TextSize {
    float width = 0, height = 0;  // twips
};

// One line of a text laid out at the design size: its characters (bytes of
// the UTF-8 text) and its place in twips from the top-left of the text's area.
struct TextLine {
    size_t start = 0, length = 0;
    float x = 0, y = 0, width = 0;
};

// A text laid out in lines at the design size, in twips. The view paints
// these lines scaled to its window, so where a line breaks does not depend on
// the window's size, and a text that does not fit its box is a fact that can
// be seen without a display.
struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0, ascent = 0;
    float width = 0, height = 0;  // the widest line; all the lines
};

// Lays a text out: wrapped at words within wrapWidth when wrap is set, each
// line placed for the alignment within wrapWidth (when it is > 0).
TextLayout layoutText(const Font& font, const std::string& text, float wrapWidth, Align align,
                      bool wrap);

// Where a label, a one-line text box or a button lays out its text: the
// area in twips in its container's coordinates (inside a label's border,
// inside a text box's margins), the alignment and whether lines wrap.
struct TextPlacement {
    const std::string* text = nullptr;
    float left = 0, top = 0, width = 0, height = 0;
    Align align = Align::Left;
    bool wrap = false;
    bool centreVertically = false;
};
// False for a control that lays out no text of its own (a multi-line text box
// is a real widget that scrolls).
bool textPlacement(const Control& c, TextPlacement& out);

// Whether every line of a layout lies within the area (half a twip of rounding allowed).
bool textFits(const TextLayout& l, const TextPlacement& at);

// Size of a text in a font, in twips; wrapWidth > 0 wraps the text at that width.
TextSize measureText(const Font& font, const std::string& text, float wrapWidth = 0);

// The installed family that stands for a font name of the programs.
std::string mapFontFamily(const std::string& name);

// Every installed family mapFontFamily names, with the Debian package that has it.
struct FontFamily {
    const char* family;
    const char* package;
};
const std::vector<FontFamily>& neededFontFamilies();

// The em of a font at its design size, in twips.
float designEm(const Font& font);

// The font of a control at its design size: its em is size × 20 twips on a
// device of the given dots an inch (1440: one unit a twip).
QFont designFont(const Font& font, double dpi = 1440);

}  // namespace tk
