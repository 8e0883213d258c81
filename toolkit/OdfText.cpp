/*
 * Reworks the OpenDocument archive that Qt's writer makes: it sets the language to Catalan and the
 * page to A4, gives tables real widths and keeps titles with their tables. In catalanOdfText the
 * data goes from readMembers, which unpacks the archive in memory, through withTableWidths, which
 * rewrites content.xml, to writeArchive, which packs it with fixed companion members.
 * markTitlesOfTables works on the QTextDocument itself, so it has to run before that document is
 * written out. An archive that cannot be read or parsed gives an empty QByteArray.
 */
#include "toolkit/OdfText.h"

#include <zip.h>

#include <QList>
#include <QPair>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <ctime>

namespace tk {

namespace {

// Compared with the namespace of each element and attribute in withTableWidths, and handed to the
// writer, which looks up the prefix already declared for it.
constexpr char kStyleNs[] = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr char kTableNs[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr char kFoNs[] = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";

const QByteArray kMimetype = "application/vnd.oasis.opendocument.text";

// Apart from the mimetype and the manifest itself, the entries have to match the members
// catalanOdfText packs: one added there needs an entry here too.
const QByteArray kManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// The language sits in the default paragraph style, which every paragraph
// and span of Qt's content inherits; the page is A4 with 2 cm margins.
const QByteArray kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "office:version=\"1.2\">\n"
    " <office:styles>\n"
    "  <style:default-style style:family=\"paragraph\">\n"
    "   <style:text-properties fo:language=\"ca\" fo:country=\"ES\"/>\n"
    "  </style:default-style>\n"
    " </office:styles>\n"
    " <office:automatic-styles>\n"
    "  <style:page-layout style:name=\"A4\">\n"
    "   <style:page-layout-properties fo:page-width=\"210mm\" fo:page-height=\"297mm\" "
    "style:print-orientation=\"portrait\" fo:margin-top=\"20mm\" fo:margin-bottom=\"20mm\" "
    "fo:margin-left=\"20mm\" fo:margin-right=\"20mm\"/>\n"
    "  </style:page-layout>\n"
    " </office:automatic-styles>\n"
    " <office:master-styles>\n"
    "  <style:master-page style:name=\"Standard\" style:page-layout-name=\"A4\"/>\n"
    " </office:master-styles>\n"
    "</office:document-styles>\n";

// Holds no creation date or editing time, which would make two exports of the same document
// differ.
const QByteArray kMeta =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.2\">\n"
    " <office:meta>\n"
    "  <meta:generator>Brenova</meta:generator>\n"
    "  <dc:language>ca-ES</dc:language>\n"
    " </office:meta>\n"
    "</office:document-meta>\n";

QString mm(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// The paragraph styles to keep with what follows: those whose every
// paragraph in the text's body is followed by a table, or by a paragraph of
// such a style (a heading above a table's title). Qt writes no keeping.
QSet<QString> stylesKeptWithNext(const QByteArray& content) {
    // Elements are matched by their prefixed names, so this relies on the prefixes Qt's writer
    // uses. A parse error is not reported here, because withTableWidths reads the same bytes again
    // and rejects them.
    QXmlStreamReader in(content);
    QList<QString> body;  // the body's top-level pieces: a paragraph's style, or "" for a table
    int depth = -1;       // below office:text
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            // Only direct children of office:text are recorded. A paragraph inside a table cell is
            // deeper than 1 and must not count as a piece of the body.
            if (depth >= 0 && ++depth == 1) {
                if (in.qualifiedName() == QLatin1String("table:table"))
                    body << QString();
                else if (in.qualifiedName() == QLatin1String("text:p") ||
                         in.qualifiedName() == QLatin1String("text:h"))
                    body << in.attributes().value(QLatin1String("text:style-name")).toString();
                else
                    body << QStringLiteral("\n");  // anything else keeps nothing
            }
            // Set after the test above, so that office:text itself is not counted as a piece; its
            // end tag takes depth back to -1 and stops the recording.
            if (in.qualifiedName() == QLatin1String("office:text")) depth = 0;
        } else if (in.isEndElement() && depth >= 0) {
            --depth;
        }
    }
    // Begins with every paragraph style of the body as a candidate and strikes out those that
    // fail, so a chain of headings above a table supports itself down to the table.
    QSet<QString> kept;
    for (const QString& style : body)
        if (!style.isEmpty() && style != QLatin1String("\n")) kept.insert(style);
    // Removing one style can undo the one before it, hence the repeated passes. With styles A, B,
    // C and no table, the first pass drops C, the second B, the third A, and the fourth changes
    // nothing. It ends because each changing pass removes a style.
    for (bool changed = true; changed;) {
        changed = false;
        for (qsizetype i = 0; i < body.size(); ++i) {
            if (!kept.contains(body[i])) continue;
            const bool followed =
                i + 1 < body.size() && (body[i + 1].isEmpty() || kept.contains(body[i + 1]));
            // One paragraph without a table or kept style after it disqualifies the style
            // everywhere, since the attribute is written on the style and not on the paragraph.
            if (!followed) {
                kept.remove(body[i]);
                changed = true;
            }
        }
    }
    return kept;
}

// Qt writes a table's width and its columns' widths as percentages where
// the format wants lengths; the tables become the text's width and the
// columns lengths with the relative widths word processors go by.
QByteArray withTableWidths(const QByteArray& content) {
    const QSet<QString> keep = stylesKeptWithNext(content);
    bool keeping = false;  // inside the style of such a paragraph
    QXmlStreamReader in(content);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    const QString styleNs = QString::fromLatin1(kStyleNs);
    const QString tableNs = QString::fromLatin1(kTableNs);
    while (!in.atEnd()) {
        if (in.readNext() == QXmlStreamReader::Invalid) break;
        // Only the start tag is written by hand here and in the next branch; the matching end tag
        // comes later through writeCurrentToken, so the elements stay balanced.
        if (keeping && in.isStartElement() && in.namespaceUri() == styleNs &&
            in.name() == QLatin1String("paragraph-properties")) {
            writer.writeStartElement(styleNs, QStringLiteral("paragraph-properties"));
            writer.writeAttributes(in.attributes());
            writer.writeAttribute(QString::fromLatin1(kFoNs), QStringLiteral("keep-with-next"),
                                  QStringLiteral("always"));
        } else if (in.isStartElement() && in.namespaceUri() == styleNs &&
                   (in.name() == QLatin1String("table-properties") ||
                    in.name() == QLatin1String("table-column-properties"))) {
            const bool table = in.name() == QLatin1String("table-properties");
            writer.writeStartElement(in.namespaceUri().toString(), in.name().toString());
            for (const QXmlStreamAttribute& a : in.attributes()) {
                const QStringView value = a.value();
                // Whatever width Qt wrote is dropped: the table always fills the text's width. The
                // extra attributes depend on style:width being present, so a table style without
                // it gets none of them.
                if (table && a.namespaceUri() == styleNs && a.name() == QLatin1String("width")) {
                    writer.writeAttribute(styleNs, QStringLiteral("width"), mm(kOdfTextWidthMm));
                    writer.writeAttribute(styleNs, QStringLiteral("rel-width"),
                                          QStringLiteral("100%"));
                    writer.writeAttribute(tableNs, QStringLiteral("align"),
                                          QStringLiteral("margins"));
                    // A report's tables are short: each stays on one page.
                    writer.writeAttribute(styleNs, QStringLiteral("may-break-between-rows"),
                                          QStringLiteral("false"));
                } else if (!table && a.namespaceUri() == styleNs &&
                           a.name() == QLatin1String("column-width") && value.endsWith(u'%')) {
                    // Drops the "%" and converts the share both ways: "25%" becomes a quarter of
                    // the text's width in mm and the relative width "2500*". The factor 100 keeps
                    // two decimals of the percentage in a whole number, so 33.333 gives "3333*".
                    const double percent = value.chopped(1).toDouble();
                    writer.writeAttribute(styleNs, QStringLiteral("column-width"),
                                          mm(kOdfTextWidthMm * percent / 100));
                    writer.writeAttribute(styleNs, QStringLiteral("rel-column-width"),
                                          QString::number(qRound(percent * 100)) + u'*');
                } else {
                    writer.writeAttribute(a);
                }
            }
        } else {
            writer.writeCurrentToken(in);
            // Set anew at each style:style, so the flag holds for the properties that follow until
            // the next style begins.
            if (in.isStartElement() && in.qualifiedName() == QLatin1String("style:style"))
                keeping =
                    keep.contains(in.attributes().value(QLatin1String("style:name")).toString());
        }
    }
    // Input that breaks off or is malformed has already produced part of the output; it is
    // discarded rather than packed as half a document.
    if (in.hasError()) return {};
    return out;
}

// The members of a zip archive held in memory, by name.
bool readMembers(const QByteArray& bytes, QList<QPair<QByteArray, QByteArray>>& members) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip neither frees nor owns the buffer, so bytes has to outlive the archive.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it, and zip_discard releases both.
        if (source) zip_source_free(source);
        return false;
    }
    bool ok = true;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        zip_stat_t stat;
        zip_file_t* member = nullptr;
        // The declared size is checked before the buffer is allocated: a member has to be under 64
        // MiB, and one with no known size is refused.
        ok = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 &&
             (stat.valid & ZIP_STAT_SIZE) && stat.size < (64u << 20) &&
             (member = zip_fopen_index(archive, zip_uint64_t(i), 0)) != nullptr;
        if (!ok) break;
        QByteArray data(qsizetype(stat.size), '\0');
        ok = zip_fread(member, data.data(), stat.size) == zip_int64_t(stat.size);
        // The close comes first in the condition so that it also runs after a short read; either
        // failure makes the whole call fail.
        ok = zip_fclose(member) == 0 && ok;
        members.append({QByteArray(stat.name), data});
    }
    zip_discard(archive);
    return ok;
}

// A zip archive in memory of the members in order, the first one stored
// (the OpenDocument "mimetype" must be), all dated alike so that the same
// document gives the same bytes.
QByteArray writeArchive(const QList<QPair<QByteArray, QByteArray>>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (target) zip_source_free(target);
        return {};
    }
    // Closing or discarding the archive drops its reference to the target. This extra one keeps
    // the buffer alive to be read afterwards, and has to be released by zip_source_free.
    zip_source_keep(target);
    bool ok = true;
    std::tm day{};
    // tm_year counts from 1900 and tm_mon stays 0, so this is 1 January 2020, midnight UTC.
    day.tm_year = 2020 - 1900;
    day.tm_mday = 1;
    const time_t date = timegm(&day);
    for (qsizetype i = 0; ok && i < members.size(); ++i) {
        const auto& [name, data] = members[i];
        // The data is not copied, and libzip reads it only when the archive is closed, so members
        // must stay unchanged until then.
        zip_source_t* source =
            zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes over the source only when it succeeds, so after a failure it is freed
        // here. A name already in the archive fails too, as no overwrite flag is given.
        if (index < 0) {
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
        ok = zip_set_file_compression(archive, zip_uint64_t(index),
                                      i == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
             zip_file_set_mtime(archive, zip_uint64_t(index), date, 0) == 0;
    }
    if (!ok) {
        zip_discard(archive);
        zip_source_free(target);
        return {};
    }
    QByteArray bytes;
    if (zip_close(archive) == 0 && zip_source_open(target) == 0) {
        zip_stat_t stat;
        if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            bytes.resize(qsizetype(stat.size));
            // A short read would leave zero bytes at the end, so it gives an empty result instead.
            if (zip_source_read(target, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
        }
        zip_source_close(target);
    } else {
        zip_discard(archive);
    }
    zip_source_free(target);
    return bytes;
}

}  // namespace

// Marks the paragraphs directly above a table. The property makes a title's format differ from
// that of an otherwise equal paragraph of running text, which matters because stylesKeptWithNext
// judges whole styles.
void markTitlesOfTables(QTextDocument& doc) {
    // The text's top-level pieces in order: a block, or null for a table.
    QList<QTextBlock> pieces;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            pieces << QTextBlock();
        else
            pieces << it.currentBlock();
    }
    // Going backwards settles each piece before the one above it needs the answer, so one pass is
    // enough. For heading, title, table, text: the text is not kept, the table sets the flag, then
    // title and heading are both marked.
    bool nextKept = false;  // the piece after this one is a table or a kept block
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        if (!pieces[i].isValid()) {
            nextKept = true;
            continue;
        }
        // A blank paragraph breaks the chain: with one between title and table, the title is not
        // marked.
        if (nextKept && !pieces[i].text().trimmed().isEmpty()) {
            QTextBlockFormat format = pieces[i].blockFormat();
            format.setProperty(kKeptWithNext, true);
            // The format is a changed copy of the block's own, so setting it keeps alignment,
            // margins and the rest.
            QTextCursor(pieces[i]).setBlockFormat(format);
        } else {
            nextKept = false;
        }
    }
}

// Takes only content.xml from the input; the other members are replaced by the constants above. An
// archive with any further member, such as a picture, is refused, since it would otherwise be lost
// without notice.
QByteArray catalanOdfText(const QByteArray& odf) {
    QList<QPair<QByteArray, QByteArray>> members;
    if (!readMembers(odf, members)) return {};
    QByteArray content;
    for (const auto& [name, data] : members) {
        if (name == "content.xml")
            content = data;
        else if (name != "mimetype" && name != "META-INF/manifest.xml")
            return {};  // not what Qt's writer makes
    }
    if (content.isEmpty()) return {};
    content = withTableWidths(content);
    if (content.isEmpty()) return {};
    // The order matters: writeArchive stores the first member uncompressed, and that has to be the
    // mimetype.
    return writeArchive({{"mimetype", kMimetype},
                         {"META-INF/manifest.xml", kManifest},
                         {"content.xml", content},
                         {"styles.xml", kStyles},
                         {"meta.xml", kMeta}});
}

}  // namespace tk
