#include "source.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "figures.h"

namespace gendocs {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(path + ": " + file.errorString());
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts lazily, when its result is assigned to a QString, so hasError() means
    // something only after this line. Writing auto here would postpone the decoding past the
    // check.
    QString text = decoder(bytes);
    if (decoder.hasError()) throw Error(path + ": not valid UTF-8");
    return text;
}

// Finds all the markers first, then takes as each body the text from the end of one marker to the
// start of the next, or to the end of the source. Text before the first marker belongs to no slide
// and is dropped.
QList<Slide> splitSlides(const QString& html) {
    static const QRegularExpression marker(
        QStringLiteral(R"(^[ \t]*<!--\s*diapositiva(?:\s*:\s*([\w-]+))?\s*-->[ \t]*$)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression heading(QStringLiteral(R"(<h1>(.*?)</h1>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QList<Slide> slides;
    QList<QRegularExpressionMatch> marks;
    for (auto it = marker.globalMatch(html); it.hasNext();) marks.append(it.next());
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const qsizetype start = marks[i].capturedEnd();
        const qsizetype end = i + 1 < marks.size() ? marks[i + 1].capturedStart() : html.size();
        Slide slide;
        // A bare marker gives the theme "general"; "<!-- diapositiva: portada -->" gives
        // "portada", the one theme that may go without a heading.
        slide.theme =
            marks[i].captured(1).isEmpty() ? QStringLiteral("general") : marks[i].captured(1);
        slide.body = html.mid(start, end - start);
        const QRegularExpressionMatch title = heading.match(slide.body);
        if (title.hasMatch()) {
            slide.title = title.captured(1).trimmed();
            // The offsets come from matching this same body, so the heading must be cut before
            // anything else changes the text. Later <h1> elements stay in the body.
            slide.body.remove(title.capturedStart(), title.capturedLength());
        } else if (slide.theme != QLatin1String("portada")) {
            throw Error(QStringLiteral("slide %1 has no <h1> title").arg(i + 1));
        }
        slides.append(slide);
    }
    if (slides.isEmpty()) throw Error(QStringLiteral("the presentation has no slides"));
    return slides;
}

void checkGlyphs(const QFont& font, const QString& text) {
    // The raw font is the installed font alone, without the fallbacks that
    // would quietly draw the character from some other font.
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control ||
            c == QChar::ObjectReplacementCharacter || c == QChar::LineSeparator ||
            c == 0x2060)  // the word joiner draws nothing
            continue;
        if (!raw.supportsCharacter(c))
            throw Error(QStringLiteral("%1 has no glyph for U+%2 in \"%3\"")
                            .arg(font.family())
                            .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                            .arg(text.trimmed()));
    }
}

// A missing font or glyph would be replaced silently by another font.
static void checkFonts(const QTextDocument& doc) {
    const QStringList installed = QFontDatabase::families();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QStringList families = format.fontFamilies().toStringList();
            // The whole family list is tested, not just its first name, so a fallback named in the
            // style sheet has to be installed too. The comparison is case-sensitive.
            for (const QString& family : families)
                if (!installed.contains(family))
                    throw Error(QStringLiteral("font not installed: ") + family);
            QFont font = doc.defaultFont();
            // Properties the fragment leaves unset are filled in from the document's default font,
            // so the glyph check uses the font the text will really have.
            font = format.font().resolve(font);
            checkGlyphs(font, it.fragment().text());
        }
    }
}

// A number and its unit stay on one line: the space between them must be a no-break space.
static void checkUnitSpaces(const QTextDocument& doc) {
    // The closing \b makes the unit a whole word: "3 s" is caught, "3 segles" is not. U+2029 is in
    // the class because raw text separates paragraphs with it.
    static const QRegularExpression loose(QStringLiteral(
        R"(\d[ \t\n\x{2029}]+(minuts?|segons?|s|ms|mil·lisegons|°C|g|pm|mm|metres)\b)"));
    const QString text = doc.toRawText();  // the plain text turns no-break spaces into spaces
    const QRegularExpressionMatch m = loose.match(text);
    if (m.hasMatch())
        throw Error(QStringLiteral("a number and its unit can be split: \"%1\"")
                        .arg(text.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 40)));
}

// A slash between two parenthesised parts, as in a counter's "(dsó)/(sol)",
// never ends a line: a word joiner after it, which draws nothing, holds the
// two parts together.
static void joinSlashedPairs(QTextDocument& doc) {
    const QString pair = QStringLiteral(")/(");
    for (QTextCursor found = doc.find(pair); !found.isNull(); found = doc.find(pair, found)) {
        QTextCursor at(&doc);
        at.setPosition(found.selectionStart() + 2);
        at.insertText(QString(QChar(0x2060)));
        found.setPosition(at.position());
    }
}

void loadHtml(QTextDocument& doc, const QString& css, const QString& html) {
    doc.setDefaultStyleSheet(css);
    doc.setHtml(html);
    // Every glyph comes from the document's own fonts (checkFonts makes sure
    // they have it): the invisible joiners and breaks the layout adds must
    // not bring in another font.
    QTextCharFormat own;
    own.setFontStyleStrategy(QFont::NoFontMerging);
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(own);
    joinSlashedPairs(doc);
    checkFonts(doc);
    checkUnitSpaces(doc);
    installFigures(doc);
}

// Applies a block format to every paragraph of a cell, and clears the
// background of its text.
static void formatCellText(QTextTableCell& cell, const QTextBlockFormat& block, bool clearShade) {
    QTextCursor text = cell.firstCursorPosition();
    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Merging changes just the properties set in the block format; the paragraph's others, such as
    // its alignment, survive.
    text.mergeBlockFormat(block);
    if (!clearShade) return;
    QTextCharFormat plain;
    plain.setBackground(Qt::NoBrush);
    QTextDocument* doc = text.document();
    for (QTextBlock b = cell.firstCursorPosition().block();
         b.isValid() && b.position() <= cell.lastCursorPosition().position(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            QTextCharFormat format = f.fragment().charFormat();
            format.clearBackground();
            QTextCursor piece(doc);
            piece.setPosition(f.fragment().position());
            piece.setPosition(f.fragment().position() + f.fragment().length(),
                              QTextCursor::KeepAnchor);
            // Replaces the format instead of merging it: a merge cannot remove a property, so the
            // old background would remain.
            piece.setCharFormat(format);
        }
    }
}

// The word processor takes one padding for all the cells of a table; a
// table with shaded cells loses it, the plain cells keep it as paragraph
// margins and the shaded ones fill with their paragraphs' shading.
static void shadeCellParagraphs(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        if (!table) {
            shadeCellParagraphs(child);
            continue;
        }
        bool shaded = false;
        for (int r = 0; r < table->rows() && !shaded; ++r)
            for (int c = 0; c < table->columns() && !shaded; ++c)
                shaded = table->cellAt(r, c).format().background().style() != Qt::NoBrush;
        if (!shaded) continue;
        QTextTableFormat tableFormat = table->format();
        // Read before it is zeroed, since the plain cells get this value back as margins. With a
        // padding of 4, a plain cell's paragraphs get 4 on each side and a shaded cell's get 0.
        const qreal padding = tableFormat.cellPadding();
        tableFormat.setCellPadding(0);
        table->setFormat(tableFormat);
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                // cellAt() returns the same cell for every position it spans. One covering columns
                // 0 and 1 is handled at column 0 and skipped at column 1, where column() still
                // says 0.
                if (cell.row() != r || cell.column() != c) continue;  // spanned
                const QBrush shade = cell.format().background();
                QTextBlockFormat block;
                block.setTopMargin(shade.style() == Qt::NoBrush ? padding : 0);
                block.setBottomMargin(shade.style() == Qt::NoBrush ? padding : 0);
                block.setLeftMargin(shade.style() == Qt::NoBrush ? padding : 0);
                block.setRightMargin(shade.style() == Qt::NoBrush ? padding : 0);
                if (shade.style() != Qt::NoBrush) {
                    block.setBackground(shade);
                    block.setLineHeight(170, QTextBlockFormat::ProportionalHeight);
                }
                formatCellText(cell, block, shade.style() != Qt::NoBrush);
            }
        }
    }
}

void shadeWholeCells(QTextDocument& doc) {
    shadeCellParagraphs(doc.rootFrame());
}

void spaceAfterListNumbers(QTextDocument& doc) {
    QList<QTextList*> lists;
    // Every item of a list returns the same QTextList. Collecting each list once keeps the suffix
    // from gaining a space per item.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (QTextList* list = block.textList(); list && !lists.contains(list)) lists.append(list);
    for (QTextList* list : lists) {
        QTextListFormat format = list->format();
        if (format.style() >= QTextListFormat::ListDisc) continue;  // bullets: no number
        const QString suffix =
            format.numberSuffix().isEmpty() ? QStringLiteral(".") : format.numberSuffix();
        // An empty suffix becomes ". " and ")" becomes ") ". A second call on the same document
        // would add another space.
        format.setNumberSuffix(suffix + QLatin1Char(' '));
        list->setFormat(format);
    }
}

void keepFontFamiliesForOdf(QTextDocument& doc) {
    // QTextFormat::FontFamily, deprecated in Qt 6 but still the one the writer reads.
    constexpr int kSingleFontFamily = 0x2000;
    QString bodyFamily;
    // Edits are gathered first and applied afterwards, because changing a format can split or join
    // fragments under the iterator. The full pass also finds the body family, which may appear
    // only after the first stray white space.
    QList<QPair<QTextCursor, QTextCharFormat>> edits;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            edits.append({cursor, fragment.charFormat()});
            const QStringList families = fragment.charFormat().fontFamilies().toStringList();
            if (bodyFamily.isEmpty() && !families.isEmpty()) bodyFamily = families.first();
        }
    }
    // Stray white space between elements carries no family of its own; it gets the text's.
    for (auto& [cursor, format] : edits) {
        QStringList families = format.fontFamilies().toStringList();
        if (families.isEmpty() && !bodyFamily.isEmpty()) {
            families = {bodyFamily};
            format.setFontFamilies(families);
        }
        if (families.isEmpty()) continue;
        // The older property holds a single name, so a list of two families is reduced to its
        // first.
        format.setProperty(kSingleFontFamily, families.first());
        cursor.setCharFormat(format);
    }
}

void insertBlankFirstLine(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::Start);
    // Taken before the split, so the title line inherits the font of the text that opened the
    // document.
    const QTextCharFormat following = cursor.charFormat();
    cursor.insertBlock();
    // The split at position 0 leaves the cursor in the original paragraph; the new empty one is
    // above it.
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    block.setBottomMargin(12);
    // Replaces the block format copied from the first paragraph, so none of that paragraph's own
    // settings carry over.
    cursor.setBlockFormat(block);
    QTextCharFormat title = following;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(16);
    // The paragraph is empty, so the format is stored on the block itself, for text inserted there
    // later.
    cursor.setBlockCharFormat(title);
}

}  // namespace gendocs
