#pragma once
#include <string>
#include <vector>

#include "toolkit/Controls.h"

namespace tk {

struct TextSize {
    float width = 0, height = 0;  // twips
};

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

}  // namespace tk
