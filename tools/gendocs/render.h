#pragma once

#include <QList>
#include <QString>

#include "source.h"

namespace gendocs {

// A4 portrait PDF with a cover page, running header, page numbers and a
// generated table of contents where the source has "<!-- index -->".
void renderBook(const QString& html, const QString& css, const QString& outPath);

// A4 landscape PDF, one slide a page, with a coloured title band.
void renderSlides(const QList<Slide>& slides, const QString& css, const QString& outPath);

// OpenDocument text for the word processor.
void writeOdt(const QString& html, const QString& css, const QString& outPath, bool blankFirstLine);
// The same document as Qt's own HTML, which the simulator reads back to fill in a copy.
void writeForm(const QString& html, const QString& css, const QString& outPath,
               bool blankFirstLine);

}  // namespace gendocs
