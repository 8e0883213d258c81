#include "render.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "figures.h"
#include "toolkit/OdfText.h"

namespace gendocs {

namespace {

constexpr int kDpi = 600;
constexpr double kPerMm = kDpi / 25.4;

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSeries = QStringLiteral("Brenova · Tipus de reaccions químiques");
const QColor kRule(170, 170, 170);
const QColor kMuted(95, 95, 95);
const QColor kCoverBand(27, 79, 138);

// Output goes to a temporary file first, so that a failed run leaves no
// half-written document behind for the build to take as up to date.
class Output {
  public:
    explicit Output(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly)) throw Error(path + ": " + file_.errorString());
    }
    QIODevice* device() { return &file_; }
    void commit() {
        if (!file_.commit()) throw Error(file_.fileName() + ": " + file_.errorString());
    }

  private:
    QSaveFile file_;
};

void setUpWriter(QPdfWriter& writer, QPageLayout::Orientation orientation, const QString& title) {
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("brenova-gendocs"));
}

QFont sans(double points) {
    QFont font(kSans);
    font.setPointSizeF(points);
    return font;
}

QRectF mmRect(double x, double y, double w, double h) {
    return QRectF(x * kPerMm, y * kPerMm, w * kPerMm, h * kPerMm);
}

// ---------------------------------------------------------------------------
// Book pages.

struct Heading {
    int level;
    QString text;
    int page;  // 1-based
};

namespace book {
constexpr double kWidth = 210, kHeight = 297;
constexpr double kLeft = 22, kRight = 20, kTop = 24, kBottom = 22;
constexpr double kBodyWidth = kWidth - kLeft - kRight;
constexpr double kBodyHeight = kHeight - kTop - kBottom;
constexpr double kPad = 2;  // blank band inside the body, top and bottom
}  // namespace book

double pageHeightPx(const QTextDocument& doc) {
    return doc.pageSize().height();
}

// The layout runs lazily; positions of later blocks are valid only once it has finished.
void finishLayout(const QTextDocument& doc) {
    doc.pageCount();
}

int pageAt(const QTextDocument& doc, double y) {
    return static_cast<int>(std::floor(y / pageHeightPx(doc))) + 1;
}

// Line positions count from the top of the block, which stays behind on the
// earlier page when the layout pushes the block's first line to the next one.
int firstLinePage(const QTextDocument& doc, const QTextBlock& block) {
    const double top = doc.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    const double line = layout->lineCount() > 0 ? layout->lineAt(0).y() : 0;
    return pageAt(doc, top + line + 1);
}

int lastLinePage(const QTextDocument& doc, const QTextBlock& block) {
    const double top = doc.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) return pageAt(doc, top + 1);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return pageAt(doc, top + last.y() + last.height() - 1);
}

QList<Heading> headings(const QTextDocument& doc, int deepest) {
    finishLayout(doc);
    QList<Heading> list;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level >= 1 && level <= deepest)
            list.append({level, block.text().simplified(), firstLinePage(doc, block)});
    }
    return list;
}

bool holdsOnlyFigures(const QTextBlock& block) {
    const QString text = block.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QChar::ObjectReplacementCharacter;
    });
}

// A block that only introduces what follows: a heading, a paragraph holding
// just a figure, a one-line paragraph (an equation) above a figure, or a
// short paragraph that ends in a colon.
bool keepsWithNext(const QTextBlock& block) {
    if (block.blockFormat().headingLevel() > 0 || holdsOnlyFigures(block)) return true;
    const QTextBlock next = block.next();
    if (!next.isValid()) return false;
    if (block.layout()->lineCount() <= 3 && block.text().trimmed().endsWith(QLatin1Char(':')) &&
        !QTextCursor(block).currentTable())
        return true;
    // A table's title, or an equation above its figure.
    const bool beforeTable = !block.textList() &&
                             qobject_cast<QTextTable*>(next.document()->frameAt(next.position())) &&
                             !QTextCursor(block).currentTable();
    return (beforeTable && block.layout()->lineCount() <= 4) ||
           (block.layout()->lineCount() == 1 && holdsOnlyFigures(next));
}

// A table whose first row is shaded header cells repeats that row on every
// page it runs onto.
void repeatHeaderRows(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            bool header = table->rows() > 2;
            for (int c = 0; header && c < table->columns(); ++c)
                header = table->cellAt(0, c).format().background().style() != Qt::NoBrush;
            if (header) {
                QTextTableFormat format = table->format();
                format.setHeaderRowCount(1);
                table->setFormat(format);
            }
        }
        repeatHeaderRows(child);
    }
}

bool breaksBefore(const QTextFormat& format) {
    return format.intProperty(QTextFormat::PageBreakPolicy) & QTextFormat::PageBreak_AlwaysBefore;
}

// A page break that this layout put in (rather than the style sheet).
constexpr int kMovedBreak = QTextFormat::UserProperty + 20;

template <typename Format>
Format withBreak(Format format) {
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    format.setProperty(kMovedBreak, true);
    return format;
}

template <typename Format>
bool clearMovedBreak(Format& format) {
    if (!format.boolProperty(kMovedBreak)) return false;
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    format.clearProperty(kMovedBreak);
    return true;
}

// The pieces after a block that moves to the next page go with it: a break
// the layout put before one of them is taken away again, down the run of
// blocks that keep with the next one and the piece they introduce.
void joinWithNext(QTextDocument& doc, const QTextBlock& block) {
    for (QTextBlock current = block;; current = current.next()) {
        const QTextBlock next = current.next();
        if (!next.isValid()) return;
        auto* table = qobject_cast<QTextTable*>(doc.frameAt(next.position()));
        if (table && table->firstPosition() == next.position()) {
            QTextTableFormat format = table->format();
            if (clearMovedBreak(format)) table->setFormat(format);
            return;
        }
        QTextBlockFormat format = next.blockFormat();
        if (clearMovedBreak(format)) QTextCursor(next).setBlockFormat(format);
        if (!keepsWithNext(next)) return;
    }
}

// The height of a table row's text, from its highest cell's top to its lowest cell's bottom.
double rowHeight(const QTextDocument& doc, QTextTable* table, int r) {
    double top = 1e12, bottom = -1e12;
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        top = std::min(
            top, doc.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top());
        bottom = std::max(
            bottom,
            doc.documentLayout()->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
    }
    return bottom - top;
}

// The height of a table's rows, without the blank foot of a page it runs over.
double rowsHeight(const QTextDocument& doc, QTextTable* table) {
    double total = 0;
    for (int r = 0; r < table->rows(); ++r) total += rowHeight(doc, table, r);
    return total;
}

// The pages that the text of a table row runs over, first and last.
std::pair<int, int> rowPages(const QTextDocument& doc, QTextTable* table, int row) {
    int first = INT_MAX, last = 0;
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(row, c);
        first = std::min(first, firstLinePage(doc, cell.firstCursorPosition().block()));
        last = std::max(last, lastLinePage(doc, cell.lastCursorPosition().block()));
    }
    return {first, last};
}

bool spansCells(QTextTable* table) {
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c)
            if (table->cellAt(r, c).rowSpan() > 1 || table->cellAt(r, c).columnSpan() > 1)
                return true;
    return false;
}

// Copies one cell's format and text into an empty cell of another table.
void copyCell(const QTextTableCell& from, QTextTableCell to) {
    to.setFormat(from.format());
    QTextCursor source = from.firstCursorPosition();
    source.setPosition(from.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QTextCursor target = to.firstCursorPosition();
    target.setBlockFormat(from.firstCursorPosition().blockFormat());
    target.setBlockCharFormat(from.firstCursorPosition().blockCharFormat());
    target.insertFragment(source.selection());
}

// Moves a table row that runs over a page break to the next page: the rows
// from it on become a table of their own that starts the next page with the
// header row repeated above them, as the layout repeats it on every page a
// table runs onto. A row taller than most of a page stays cut, and so do the
// rows of a table with cells that span others. Returns false when no row
// needed moving.
bool moveOneRowToNextPage(QTextDocument& doc, QTextTable* table) {
    if (spansCells(table)) return false;
    const double page = pageHeightPx(doc);
    const int header = table->format().headerRowCount();
    for (int r = header; r < table->rows(); ++r) {
        const auto [first, last] = rowPages(doc, table, r);
        if (first == last) continue;
        if (rowHeight(doc, table, r) > page * 0.8) continue;
        // The first row below the header takes the whole table with it.
        if (r == header) {
            if (breaksBefore(table->format())) continue;
            table->setFormat(withBreak(table->format()));
            return true;
        }
        const int rows = table->rows(), columns = table->columns();
        QTextCursor after(&doc);
        after.setPosition(table->lastPosition() + 1);
        QTextTable* rest =
            after.insertTable(header + rows - r, columns, withBreak(table->format()));
        for (int i = 0; i < header + rows - r; ++i)
            for (int c = 0; c < columns; ++c)
                copyCell(table->cellAt(i < header ? i : r + i - header, c), rest->cellAt(i, c));
        table->removeRows(r, rows - r);
        return true;
    }
    return false;
}

// The end of a part that the next part's page break closes, when only a few
// lines of it run onto its last page (a conclusion, the last question): the
// subsection they belong to moves to that page from its heading on, so that
// they are not left alone there. Returns false when no part needed it.
bool moveOneShortEnding(QTextDocument& doc) {
    const double page = pageHeightPx(doc);
    const auto top = [&](const QTextBlock& b) {
        return doc.documentLayout()->blockBoundingRect(b).top();
    };
    for (QTextBlock end = doc.begin(); end.isValid(); end = end.next()) {
        const QTextBlock after = end.next();
        const bool closes = !after.isValid() || (breaksBefore(after.blockFormat()) &&
                                                 !after.blockFormat().boolProperty(kMovedBreak));
        if (!closes || QTextCursor(end).currentTable() || end.text().isEmpty()) continue;
        const int last = lastLinePage(doc, end);
        const double bottom = doc.documentLayout()->blockBoundingRect(end).bottom();
        if (bottom - (last - 1) * page > page / 3) continue;
        // The first block of that page, which the layout did not put there.
        QTextBlock first = end;
        while (first.previous().isValid() && lastLinePage(doc, first.previous()) == last)
            first = first.previous();
        // A table that this layout cut before a row already starts the page
        // with its header.
        const QTextTable* table = QTextCursor(first).currentTable();
        if (!first.previous().isValid() ||
            (breaksBefore(first.blockFormat()) && !first.blockFormat().boolProperty(kMovedBreak)) ||
            (table && breaksBefore(table->format())))
            continue;
        // The nearest heading on the page before, below its first block.
        for (QTextBlock heading = first.previous(); heading.isValid();
             heading = heading.previous()) {
            if (lastLinePage(doc, heading) < last - 1 || breaksBefore(heading.blockFormat())) break;
            if (heading.blockFormat().headingLevel() == 0 || QTextCursor(heading).currentTable())
                continue;
            if (!heading.previous().isValid() || lastLinePage(doc, heading.previous()) < last - 1 ||
                bottom - top(heading) > page * 0.9)
                break;
            // The whole subsection goes: breaks the layout put inside it go.
            QTextCursor(heading).setBlockFormat(withBreak(heading.blockFormat()));
            for (QTextBlock b = heading.next(); b.isValid() && b != after; b = b.next()) {
                QTextBlockFormat format = b.blockFormat();
                if (clearMovedBreak(format)) QTextCursor(b).setBlockFormat(format);
            }
            return true;
        }
    }
    return false;
}

// The last step of a list alone at the top of a page: the step before it
// moves to that page too. Returns false when no list needed it.
bool moveOneLoneLastStep(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        if (!list || list->count() < 3 || list->itemNumber(block) != list->count() - 1 ||
            block.layout()->lineCount() > 2 || QTextCursor(block).currentTable())
            continue;
        const QTextBlock before = block.previous();
        if (before.textList() != list || firstLinePage(doc, block) <= lastLinePage(doc, before) ||
            breaksBefore(before.blockFormat()) || breaksBefore(block.blockFormat()))
            continue;
        QTextCursor(before).setBlockFormat(withBreak(before.blockFormat()));
        joinWithNext(doc, before);
        return true;
    }
    return false;
}

// A figure right under a table (the table's data drawn as a graph) that
// the page break sends to the next page takes the table along, with the
// title and headings that introduce it, when they all fit on one page with
// the figure and its caption. Returns false when no table needed it.
bool moveOneTableToItsFigure(QTextDocument& doc) {
    const double page = pageHeightPx(doc);
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        // The block that closes a table's frame holds nothing.
        const QTextBlock closing = doc.findBlock(table->lastPosition() + 1);
        QTextBlock figure = closing;
        if (figure.isValid() && figure.text().isEmpty()) figure = figure.next();
        if (!figure.isValid() || !holdsOnlyFigures(figure)) continue;
        const QRectF box = layout->frameBoundingRect(table);
        if (firstLinePage(doc, figure) <= pageAt(doc, box.bottom() - 1)) continue;
        // The run of blocks that introduce the table moves with it.
        QTextBlock start = doc.findBlock(table->firstPosition()).previous();
        if (!start.isValid() || !keepsWithNext(start)) continue;
        while (start.previous().isValid() && keepsWithNext(start.previous()))
            start = start.previous();
        const double top = layout->blockBoundingRect(start).top();
        if (pageAt(doc, top + 1) != pageAt(doc, box.bottom() - 1)) continue;
        double need = box.bottom() - top + layout->blockBoundingRect(figure).height();
        if (figure.next().isValid()) need += layout->blockBoundingRect(figure.next()).height();
        if (need > page * 0.9) continue;
        // What the layout put between them to move the figure alone goes;
        // the table moves too, unless it already starts its page.
        bool moved = false;
        for (QTextBlock b = closing; b.isValid() && b.position() <= figure.position();
             b = b.next()) {
            QTextBlockFormat format = b.blockFormat();
            if (!clearMovedBreak(format)) continue;
            QTextCursor(b).setBlockFormat(format);
            moved = true;
        }
        if (!breaksBefore(start.blockFormat())) {
            QTextCursor(start).setBlockFormat(withBreak(start.blockFormat()));
            joinWithNext(doc, start);
            moved = true;
        }
        if (moved) return true;
    }
    return false;
}

// Moves one badly placed piece to the next page: a heading, a title or a
// figure left alone at the foot of a page, a short table cut in two, a
// table row cut by a page break, a list's last step alone at the top of a
// page, or the few lines that end a part alone there. Returns false when
// nothing needed moving.
bool moveOneToNextPage(QTextDocument& doc) {
    finishLayout(doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!keepsWithNext(block)) continue;
        const QTextBlock next = block.next();
        if (!next.isValid()) continue;
        // A heading keeps at least two lines of what follows with it: two of
        // its paragraph, or a one-line paragraph (a list's first short item)
        // and the first line after it.
        const QTextLayout* after = next.layout();
        const double nextTop = doc.documentLayout()->blockBoundingRect(next).top();
        const QTextBlock third = next.next();
        const bool heading = block.blockFormat().headingLevel() > 0;
        const int nextPage = after->lineCount() > 1
                                 ? pageAt(doc, nextTop + after->lineAt(1).y() + 1)
                             : heading && third.isValid() && !QTextCursor(third).currentTable() &&
                                     !holdsOnlyFigures(third) && !breaksBefore(third.blockFormat())
                                 ? firstLinePage(doc, third)
                                 : firstLinePage(doc, next);
        // It moves when what it introduces starts a later page, or when it
        // runs over a page break itself.
        if (nextPage <= lastLinePage(doc, block) &&
            firstLinePage(doc, block) == lastLinePage(doc, block))
            continue;
        if (breaksBefore(block.blockFormat())) continue;
        QTextCursor(block).setBlockFormat(withBreak(block.blockFormat()));
        joinWithNext(doc, block);
        return true;
    }
    const double page = pageHeightPx(doc);
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const QRectF box = doc.documentLayout()->frameBoundingRect(table);
        if (rowsHeight(doc, table) > page / 3 ||
            pageAt(doc, box.top() + 1) == pageAt(doc, box.bottom() - 1))
            continue;
        if (breaksBefore(table->format())) continue;
        table->setFormat(withBreak(table->format()));
        return true;
    }
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            if (moveOneRowToNextPage(doc, table)) return true;
    return moveOneTableToItsFigure(doc) || moveOneLoneLastStep(doc) || moveOneShortEnding(doc);
}

// Splits one paragraph that runs over a page break into two blocks, one on
// each page, that look the same as the whole. The text layout draws the line
// just before its clip rectangle too, so a paragraph cut by a page break
// would leave its last line of the earlier page, hidden but searchable, in the
// text of the next page.
bool splitOneAtPageBreak(QTextDocument& doc) {
    finishLayout(doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() < 2) continue;
        const double top = doc.documentLayout()->blockBoundingRect(block).top();
        const int first = pageAt(doc, top + layout->lineAt(0).y() + 1);
        for (int i = 1; i < layout->lineCount(); ++i) {
            if (pageAt(doc, top + layout->lineAt(i).y() + 1) == first) continue;
            QTextBlockFormat head = block.blockFormat();
            QTextBlockFormat tail = head;
            head.setBottomMargin(0);
            tail.setTopMargin(0);
            tail.setTextIndent(0);
            tail.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            QTextList* list = block.textList();
            QTextCursor cursor(&doc);
            cursor.setPosition(block.position() + layout->lineAt(i).textStart());
            // The break falls after a space; the space stays with the earlier line.
            cursor.insertBlock(tail, cursor.charFormat());
            QTextCursor(block).setBlockFormat(head);
            const QTextBlock rest = cursor.block();
            if (list) {
                // The continuation of a list item is not an item of its own.
                list->remove(rest);
                QTextBlockFormat aligned = rest.blockFormat();
                aligned.setIndent(list->format().indent());
                QTextCursor(rest).setBlockFormat(aligned);
            }
            return true;
        }
    }
    return false;
}

// A line that ends at the hyphen inside a word ("deseu-la", "relacionar-ho")
// gets the hyphen again at the start of the next line, as Catalan writes
// it. Returns false when no line needed it.
bool repeatOneBreakingHyphen(QTextDocument& doc) {
    finishLayout(doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            if (at < 2 || at >= text.size() || text[at - 1] != QLatin1Char('-') ||
                !text[at - 2].isLetter() || !text[at].isLetter())
                continue;
            // The line breaks at a zero-width space after the word's own
            // hyphen (nothing may break before a hyphen), and a word joiner
            // keeps the repeated hyphen with the rest of the word.
            QTextCursor cursor(&doc);
            cursor.setPosition(block.position() + at);
            cursor.insertText(QString(QChar(0x200B)) + QLatin1Char('-') + QChar(0x2060));
            return true;
        }
    }
    return false;
}

bool isEmptyCell(const QTextTableCell& cell) {
    QTextCursor text = cell.firstCursorPosition();
    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return text.selectedText().trimmed().isEmpty();
}

// A table whose rows leave the first cell empty under the one that names
// their group (a menu and its commands): the row that starts a page gets
// its group's name, so the page does not begin with an unnamed row. Returns
// false when no row needed it.
bool labelOneContinuedRow(QTextDocument& doc) {
    finishLayout(doc);
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const int header = table->format().headerRowCount();
        for (int r = header + 1; r < table->rows(); ++r) {
            const QTextTableCell cell = table->cellAt(r, 0);
            if (cell.row() != r || cell.rowSpan() > 1 || !isEmptyCell(cell)) continue;
            if (rowPages(doc, table, r).first <= rowPages(doc, table, r - 1).second) continue;
            for (int k = r - 1; k >= header; --k) {
                const QTextTableCell above = table->cellAt(k, 0);
                if (above.row() != k || isEmptyCell(above)) continue;
                QTextCursor source = above.firstCursorPosition();
                source.setPosition(above.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cell.firstCursorPosition().insertFragment(source.selection());
                return true;
            }
        }
    }
    return false;
}

void settlePages(QTextDocument& doc) {
    for (int pass = 0; pass < 1000; ++pass)
        if (!repeatOneBreakingHyphen(doc) && !moveOneToNextPage(doc) && !splitOneAtPageBreak(doc) &&
            !labelOneContinuedRow(doc))
            return;
    throw Error(QStringLiteral("page layout does not settle"));
}

// Qt breaks a word anywhere when it does not fit its column; in a document
// that is a fault (usually a table column too narrow for its header).
void checkNoBrokenWords(const QTextDocument& doc) {
    finishLayout(doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            if (at <= 0 || at >= text.size()) continue;
            if (text[at - 1].isLetterOrNumber() && text[at].isLetterOrNumber())
                throw Error(
                    QStringLiteral("a word is broken across lines: \"%1|%2\"")
                        .arg(text.mid(std::max(0, at - 20), std::min(20, at)), text.mid(at, 20)));
        }
    }
}

QString contentsHtml(const QList<Heading>& entries) {
    QString html = QStringLiteral(
        "<table class=\"index\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">\n");
    for (const Heading& h : entries) {
        const QString text = h.text.toHtmlEscaped();
        const QString page = h.page > 0 ? QString::number(h.page) : QStringLiteral("00");
        if (h.level == 1)
            html += QStringLiteral(
                        "<tr><td class=\"index1\"><b>%1</b></td>"
                        "<td class=\"index1\" align=\"right\"><b>%2</b></td></tr>\n")
                        .arg(text, page);
        else
            html += QStringLiteral(
                        "<tr><td class=\"index2\">&nbsp;&nbsp;&nbsp;&nbsp;%1</td>"
                        "<td class=\"index2\" align=\"right\">%2</td></tr>\n")
                        .arg(text, page);
    }
    return html + QStringLiteral("</table>\n");
}

void layoutBook(QTextDocument& doc, const QString& css, const QString& html) {
    loadHtml(doc, css, html);
    repeatHeaderRows(doc.rootFrame());
    // Each page keeps a thin blank band above and below its text, so that
    // accents and strokes at the edge of one page never show on the next.
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setMargin(0);
    root.setTopMargin(book::kPad * kPerMm);
    root.setBottomMargin(book::kPad * kPerMm);
    doc.rootFrame()->setFrameFormat(root);
    settlePages(doc);
    checkNoBrokenWords(doc);
}

// The contents list takes its page numbers from a layout that already holds
// it; a few rounds make the numbers agree with the pages they point to.
void buildBook(QTextDocument& doc, const QString& css, const QString& html) {
    const QString marker = QStringLiteral("<!-- index -->");
    if (!html.contains(marker)) {
        layoutBook(doc, css, html);
        return;
    }
    QString withoutContents = html;
    layoutBook(doc, css, withoutContents.replace(marker, QString()));
    QList<Heading> entries = headings(doc, 2);
    for (Heading& h : entries) h.page = 0;
    for (int round = 0; round < 5; ++round) {
        QString full = html;
        layoutBook(doc, css, full.replace(marker, contentsHtml(entries)));
        const QList<Heading> found = headings(doc, 2);
        bool same = found.size() == entries.size();
        for (qsizetype i = 0; same && i < found.size(); ++i)
            same = found[i].page == entries[i].page;
        if (same) return;
        entries = found;
    }
    throw Error(QStringLiteral("the table of contents does not settle"));
}

void drawBookFrame(QPainter& painter, const QString& title, const QString& chapter, int page,
                   int pages) {
    using namespace book;
    painter.save();
    painter.setPen(kMuted);
    painter.setFont(sans(8.5));
    const QRectF header = mmRect(kLeft, 10, kBodyWidth, 5);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom,
                     kSeries + QStringLiteral(" · ") + title);
    painter.drawText(header, Qt::AlignRight | Qt::AlignBottom, chapter);
    painter.setPen(QPen(kRule, 0.25 * kPerMm));
    painter.drawLine(QPointF(kLeft * kPerMm, 16.5 * kPerMm),
                     QPointF((kLeft + kBodyWidth) * kPerMm, 16.5 * kPerMm));
    painter.setPen(kMuted);
    painter.drawText(mmRect(kLeft, kHeight - 14, kBodyWidth, 5), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Pàgina %1 de %2").arg(page).arg(pages));
    painter.restore();
}

// ---------------------------------------------------------------------------
// Slides.

namespace slide {
constexpr double kWidth = 297, kHeight = 210;
constexpr double kBand = 30;
constexpr double kLeft = 18;
constexpr double kBodyTop = 40;
constexpr double kBodyWidth = kWidth - 2 * kLeft;
constexpr double kBodyBottom = 192;
constexpr double kFigureMinPt = 16;
}  // namespace slide

QColor themeColour(const QString& theme) {
    static const QHash<QString, QColor> colours = {
        {"general", QColor(27, 79, 138)},       {"portada", QColor(27, 79, 138)},
        {"materia", QColor(0, 121, 107)},       {"model", QColor(40, 53, 147)},
        {"sintesi", QColor(46, 125, 50)},       {"descomposicio", QColor(191, 91, 0)},
        {"desplacament", QColor(106, 27, 154)}, {"doble", QColor(173, 20, 87)},
        {"simulador", QColor(55, 71, 79)},
    };
    const auto it = colours.find(theme);
    if (it == colours.end()) throw Error(QStringLiteral("unknown slide theme: ") + theme);
    return *it;
}

void prepareSlideText(QTextDocument& doc, QPdfWriter& writer, const QString& css,
                      const QString& html, double widthMm) {
    doc.documentLayout()->setPaintDevice(&writer);
    // Read from the back of a classroom: no figure's text smaller than this.
    setFigureMinimumText(doc, slide::kFigureMinPt);
    loadHtml(doc, css, QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    doc.setDocumentMargin(0);
    doc.setTextWidth(widthMm * kPerMm);
    for (int pass = 0; pass < 1000 && repeatOneBreakingHyphen(doc); ++pass) {
    }
}

void drawDoc(QPainter& painter, QTextDocument& doc, double xMm, double yMm) {
    painter.save();
    painter.translate(xMm * kPerMm, yMm * kPerMm);
    doc.drawContents(&painter);
    painter.restore();
}

// The report's tables span the text, the width the OpenDocument output gives them.
void checkFullWidthTables(const QTextDocument& doc, const QString& outPath) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextTable* table = QTextCursor(block).currentTable();
        if (!table) continue;
        const QTextLength width = table->format().width();
        if (width.type() != QTextLength::PercentageLength || width.rawValue() != 100)
            throw Error(outPath + ": a table of a report must be width=\"100%\"");
    }
}

}  // namespace

void renderBook(const QString& html, const QString& css, const QString& outPath) {
    using namespace book;
    Output out(outPath);
    QPdfWriter writer(out.device());
    setUpWriter(writer, QPageLayout::Portrait, QString());
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setPageSize(QSizeF(kBodyWidth * kPerMm, (kBodyHeight + 2 * kPad) * kPerMm));
    buildBook(doc, css, html);
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
    if (title.isEmpty()) throw Error(outPath + ": the source has no <title>");
    writer.setTitle(title);

    const QList<Heading> chapters = headings(doc, 1);
    const int pages = doc.pageCount();
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) writer.newPage();
        if (page == 1) {
            painter.fillRect(mmRect(0, 0, kWidth, 9), kCoverBand);
            painter.fillRect(mmRect(0, 9, kWidth, 1.2), kCoverBand.lighter(160));
            painter.fillRect(mmRect(0, kHeight - 9, kWidth, 9), kCoverBand);
        }
        painter.save();
        painter.translate(kLeft * kPerMm, (kTop - kPad) * kPerMm - (page - 1) * pageHeightPx(doc));
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip =
            QRectF(0, (page - 1) * pageHeightPx(doc), doc.pageSize().width(), pageHeightPx(doc));
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        if (page == 1) continue;  // the cover
        QString chapter;
        for (const Heading& h : chapters)
            if (h.page <= page) chapter = h.text;
        drawBookFrame(painter, title, chapter, page, pages);
    }
    if (!painter.end()) throw Error(outPath + ": PDF output failed");
    out.commit();
}

void renderSlides(const QList<Slide>& slides, const QString& css, const QString& outPath) {
    using namespace slide;
    Output out(outPath);
    QPdfWriter writer(out.device());
    const QString deckTitle = slides.first().title.isEmpty()
                                  ? QStringLiteral("Tipus de reaccions químiques")
                                  : slides.first().title;
    setUpWriter(writer, QPageLayout::Landscape, deckTitle);
    QPainter painter(&writer);
    QStringList overflows;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const Slide& s = slides[i];
        if (i > 0) writer.newPage();
        const QColor colour = themeColour(s.theme);
        QTextDocument body;
        if (s.theme == QLatin1String("portada")) {
            painter.fillRect(mmRect(0, 0, kWidth, kHeight), QColor(255, 255, 235));
            painter.fillRect(mmRect(0, 0, kWidth, 8), colour);
            painter.fillRect(mmRect(0, kHeight - 8, kWidth, 8), colour);
            prepareSlideText(body, writer, css, s.body, kBodyWidth);
            const double height = body.size().height() / kPerMm;
            if (height > kHeight - 30)
                overflows << QStringLiteral("slide %1 does not fit").arg(i + 1);
            drawDoc(painter, body, kLeft, (kHeight - height) / 2);
            continue;
        }
        painter.fillRect(mmRect(0, 0, kWidth, kBand), colour);
        painter.fillRect(mmRect(0, kBand, kWidth, 1.6), colour.lighter(150));
        QTextDocument title;
        prepareSlideText(
            title, writer, css,
            QStringLiteral("<p class=\"titol-diapositiva\">") + s.title + QStringLiteral("</p>"),
            kBodyWidth);
        drawDoc(painter, title, kLeft, (kBand - title.size().height() / kPerMm) / 2);

        prepareSlideText(body, writer, css, s.body, kBodyWidth);
        checkNoBrokenWords(body);
        const double height = body.size().height() / kPerMm;
        if (kBodyTop + height > kBodyBottom)
            overflows << QStringLiteral("slide %1 (%2) is %3 mm too tall")
                             .arg(i + 1)
                             .arg(s.title)
                             .arg(kBodyTop + height - kBodyBottom, 0, 'f', 1);
        drawDoc(painter, body, kLeft, kBodyTop);

        painter.save();
        painter.setPen(QPen(kRule, 0.25 * kPerMm));
        painter.drawLine(QPointF(kLeft * kPerMm, 197 * kPerMm),
                         QPointF((kWidth - kLeft) * kPerMm, 197 * kPerMm));
        painter.setPen(kMuted);
        painter.setFont(sans(9));
        const QRectF footer = mmRect(kLeft, 198.5, kBodyWidth, 6);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, kSeries);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("%1 / %2").arg(i + 1).arg(slides.size()));
        painter.restore();
    }
    if (!painter.end()) throw Error(outPath + ": PDF output failed");
    if (!overflows.isEmpty()) throw Error(overflows.join(QStringLiteral("; ")));
    out.commit();
}

void writeOdt(const QString& html, const QString& css, const QString& outPath,
              bool blankFirstLine) {
    if (html.contains(QLatin1String("fig:")))
        throw Error(outPath + ": figures cannot go into OpenDocument text");
    QTextDocument doc;
    loadHtml(doc, css, html);
    if (blankFirstLine) insertBlankFirstLine(doc);
    keepFontFamiliesForOdf(doc);
    spaceAfterListNumbers(doc);
    shadeWholeCells(doc);
    checkFullWidthTables(doc, outPath);
    tk::markTitlesOfTables(doc);
    // The writer closes its device when it is done, so it writes to memory first.
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&doc)) throw Error(outPath + ": OpenDocument output failed");
    const QByteArray odt = tk::catalanOdfText(buffer.data());
    if (odt.isEmpty()) throw Error(outPath + ": OpenDocument output failed");
    Output out(outPath);
    if (out.device()->write(odt) != odt.size()) throw Error(outPath + ": write failed");
    out.commit();
}

void writeForm(const QString& html, const QString& css, const QString& outPath,
               bool blankFirstLine) {
    if (html.contains(QLatin1String("fig:")))
        throw Error(outPath + ": figures cannot go into a form");
    QTextDocument doc;
    loadHtml(doc, css, html);
    if (blankFirstLine) insertBlankFirstLine(doc);
    const QByteArray bytes = doc.toHtml().toUtf8();
    Output out(outPath);
    if (out.device()->write(bytes) != bytes.size()) throw Error(outPath + ": write failed");
    out.commit();
}

}  // namespace gendocs
