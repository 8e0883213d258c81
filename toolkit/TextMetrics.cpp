#include "toolkit/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tk {

std::string mapFontFamily(const std::string& name) {
    if (name == "Arial Black") return "Liberation Sans";
    if (name == "Monotype Corsiva") return "Z003";
    if (name == "Arial" || name == "MS Sans Serif") return "Liberation Sans";
    return name;
}

const std::vector<FontFamily>& neededFontFamilies() {
    static const std::vector<FontFamily> families = {{"Liberation Sans", "fonts-liberation2"},
                                                     {"Z003", "fonts-urw-base35"}};
    return families;
}

float designEm(const Font& font) {
    // The desktop the layout was written for draws a font at a whole number
    // of its pixels (15 twips), the size rounded down to one.
    const double pixels = std::floor(font.size * 20.0 / 15.0 + 1e-4);
    return float(std::max(1.0, pixels) * 15.0);
}

QFont designFont(const Font& font, double dpi) {
    QFont f(QString::fromStdString(mapFontFamily(font.name)));
    // An em of designEm twips on a device of dpi dots an inch (1440 twips).
    f.setPointSizeF(std::max(0.05, designEm(font) * 72.0 / dpi));
    f.setBold(font.bold || font.name == "Arial Black");
    if (font.name == "Arial Black") f.setWeight(QFont::Black);
    f.setItalic(font.italic);
    // Unhinted outlines keep the advances proportional to the size, so the
    // lines measured here are the lines painted at any scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

namespace {
// A device of 1440 dots an inch measures in twips directly.
QImage& twipsDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(56693);
        img.setDotsPerMeterY(56693);
        return img;
    }();
    return device;
}

// Byte offsets of the UTF-16 positions of a text, so lines name bytes of the caller's text.
std::vector<size_t> byteOffsets(const QString& s) {
    std::vector<size_t> at(size_t(s.size()) + 1, 0);
    size_t bytes = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        at[size_t(i)] = bytes;
        const char32_t c = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size()) {
            at[size_t(i) + 1] = bytes;
            bytes += 4;
            ++i;
            continue;
        }
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    at[size_t(s.size())] = bytes;
    return at;
}
}  // namespace

TextLayout layoutText(const Font& font, const std::string& text, float wrapWidth, Align align,
                      bool wrap) {
    TextLayout out;
    if (!QGuiApplication::instance()) {
        // Without a font system: one line, an average glyph of half the font size.
        const float em = designEm(font);
        out.lineHeight = em * 1.2f;
        out.ascent = em;
        out.width = float(text.size()) * em * 0.5f;
        out.height = out.lineHeight;
        out.lines.push_back({0, text.size(), 0, 0, out.width});
        return out;
    }
    const QFont f = designFont(font);
    QFontMetricsF fm(f, &twipsDevice());
    out.lineHeight = float(fm.height());
    out.ascent = float(fm.ascent());
    // Line ends in the text break lines as they do in a text box.
    QString s = QString::fromStdString(text);
    const std::vector<size_t> bytes = byteOffsets(s);
    s.replace(QLatin1String("\r\n"), QStringLiteral("\u200B\n"));  // keeps offsets: two for two
    s.replace(QLatin1Char('\r'), QChar::LineSeparator);
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(s, f, &twipsDevice());
    QTextOption option;
    option.setWrapMode(wrap && wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    float y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(wrap && wrapWidth > 0 ? wrapWidth : 1e9);
        TextLine l;
        const qsizetype from = line.textStart(), to = from + line.textLength();
        l.start = bytes[size_t(from)];
        l.length = bytes[size_t(to)] - l.start;
        l.width = float(line.naturalTextWidth());
        l.y = y;
        if (wrapWidth > 0 && align != Align::Left) {
            const float room = wrapWidth - l.width;
            l.x = align == Align::Right ? room : room / 2;
        }
        y += out.lineHeight;
        out.width = std::max(out.width, l.width);
        out.lines.push_back(l);
    }
    layout.endLayout();
    out.height = y;
    return out;
}

bool textPlacement(const Control& c, TextPlacement& out) {
    out = TextPlacement{};
    out.left = c.left;
    out.top = c.top;
    out.width = c.width;
    out.height = c.height;
    switch (c.kind) {
        case Kind::Label: {
            auto& l = static_cast<const Label&>(c);
            out.text = &l.caption;
            out.align = l.alignment;
            out.wrap = l.wordWrap && !l.autoSize;
            if (l.border) {
                // Two standard pixels inside the border.
                out.left += 30;
                out.top += 30;
                out.width -= 60;
                out.height -= 60;
            }
            return true;
        }
        case Kind::TextBox: {
            auto& t = static_cast<const TextBox&>(c);
            if (t.multiLine) return false;
            out.text = &t.text;
            out.align = t.alignment == Align::Right ? Align::Right : Align::Left;
            out.centreVertically = true;
            // Four standard pixels of margin at each side.
            out.left += 60;
            out.width -= 120;
            return true;
        }
        case Kind::Button: {
            auto& b = static_cast<const Button&>(c);
            out.text = &b.caption;
            out.align = Align::Center;
            out.centreVertically = true;
            if (b.icon != ButtonIcon::None) {
                // The caption goes after the icon.
                const float after = b.iconLeft() + b.iconSide() + b.height * 0.15f;
                out.left += after;
                out.width -= after + b.height * 0.15f;
            }
            return true;
        }
        default:
            return false;
    }
}

bool textFits(const TextLayout& l, const TextPlacement& at) {
    const float slack = 0.5f;
    if (l.height > at.height + slack) return false;
    for (const TextLine& line : l.lines)
        if (line.x < -slack || line.x + line.width > at.width + slack) return false;
    return true;
}

TextSize measureText(const Font& font, const std::string& text, float wrapWidth) {
    TextLayout l = layoutText(font, text, wrapWidth, Align::Left, wrapWidth > 0);
    return {l.width, std::max(l.height, l.lineHeight)};
}

}  // namespace tk
