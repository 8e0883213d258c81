#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

class QFont;
class QTextDocument;

namespace gendocs {

// A fault in a source or in the generation; main() reports it and fails the build.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Reads a UTF-8 text file whole; rejects a file that is not valid UTF-8.
QString readText(const QString& path);

// One slide of the presentation: the chunk of HTML after a line
// "<!-- diapositiva -->" or "<!-- diapositiva: theme -->", with its first
// <h1> taken out as the title.
struct Slide {
    QString theme;
    QString title;
    QString body;
};

QList<Slide> splitSlides(const QString& html);

// Fills doc from HTML with the given style sheet, turns the "fig:" images into
// drawn figures, and checks that every font the sources ask for is installed.
void loadHtml(QTextDocument& doc, const QString& css, const QString& html);

// Throws Error when font lacks a glyph that text needs.
void checkGlyphs(const QFont& font, const QString& text);

// Qt's OpenDocument writer reads the font family from the older single-family
// property only; copies the family list into it so the fonts survive the export.
void keepFontFamiliesForOdf(QTextDocument& doc);

// The word processor sets a list item's text right after its number unless
// the number's suffix holds the space.
void spaceAfterListNumbers(QTextDocument& doc);

// The word processor shades only the text of a header cell, not the cell;
// the cell's paragraphs take the shading, edge to edge, in its place.
void shadeWholeCells(QTextDocument& doc);

// Puts an empty, centred paragraph before everything else: the simulator
// writes the title of each copy of the blank form into it.
void insertBlankFirstLine(QTextDocument& doc);

}  // namespace gendocs
