#pragma once
// OpenDocument text as a word processor should get it from Qt's writer.
#include <QByteArray>
#include <QTextFormat>

class QTextDocument;

namespace tk {

// Qt's OpenDocument writer leaves out what a word processor needs to treat
// a report as Catalan on A4: the archive it wrote (odf, from
// QTextDocumentWriter) is rewritten with a default paragraph style in
// Catalan (ca-ES, so that the text is spell-checked in Catalan), an A4 page
// with 2 cm margins, a meta.xml naming the language, and its tables' widths
// in the form word processors read (Qt writes percentages where lengths
// belong). Every table is taken to span the text's width, as the reports'
// tables do. Empty when odf is not an archive of Qt's writer.
QByteArray catalanOdfText(const QByteArray& odf);

// Marks the paragraphs that go with the table after them (its title, and
// a heading above that), so that Qt writes them in styles of their own that
// catalanOdfText keeps with what follows; called before the writer runs.
void markTitlesOfTables(QTextDocument& doc);
constexpr int kKeptWithNext = QTextFormat::UserProperty + 0x4b57;

// The width of the text on that page, in millimetres.
constexpr double kOdfTextWidthMm = 170;

}  // namespace tk
