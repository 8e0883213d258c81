#include "toolkit/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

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

TextSize measureText(const Font& font, const std::string& text, float wrapWidth) {
    if (!QGuiApplication::instance()) {
        // Without a font system: an average glyph of half the font size.
        float em = font.size * 20.0f;
        return {float(text.size()) * em * 0.5f, em * 1.2f};
    }
    // A device of 1440 dots an inch measures in twips directly.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(56693);
        img.setDotsPerMeterY(56693);
        return img;
    }();
    QFont f(QString::fromStdString(mapFontFamily(font.name)));
    f.setPointSizeF(font.size);
    f.setBold(font.bold || font.name == "Arial Black");
    if (font.name == "Arial Black") f.setWeight(QFont::Black);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    QFontMetricsF fm(f, &device);
    QString s = QString::fromStdString(text);
    if (wrapWidth > 0) {
        QRectF r = fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, s);
        return {float(r.width()), float(r.height())};
    }
    QRectF r = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, s);
    return {float(r.width()), float(std::max<double>(r.height(), fm.height()))};
}

}  // namespace tk
