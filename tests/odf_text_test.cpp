// The reports as a word processor gets them: Qt's OpenDocument output
// rewritten in Catalan on A4, its tables' widths as lengths and relative
// widths, and the titles above a table kept with it.
#include <gtest/gtest.h>
#include <zip.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Files.h"
#include "toolkit/OdfText.h"

namespace {

struct Member {
    std::string data;
    // The entry's zip compression method, needed because the mimetype entry has to be stored
    // uncompressed.
    int method = -1;
};

// The members of a zip archive held in memory, in order.
std::vector<std::pair<std::string, Member>> Unzip(const QByteArray& bytes) {
    std::vector<std::pair<std::string, Member>> out;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller, so the bytes have to outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), size_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A failed open leaves the source with the caller; after a successful one zip_close
        // releases it.
        if (source) zip_source_free(source);
        ADD_FAILURE() << "not a zip archive";
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, zip_uint64_t(i), 0, &st);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // The stat gives the uncompressed size, so the string gets its full length first and
        // zip_fread fills it in place; a short read fails the check.
        Member m{std::string(size_t(st.size), '\0'), int(st.comp_method)};
        EXPECT_EQ(zip_fread(file, m.data.data(), st.size), zip_int64_t(st.size)) << st.name;
        zip_fclose(file);
        out.emplace_back(st.name, m);
    }
    zip_close(archive);
    return out;
}

std::string MemberData(const std::vector<std::pair<std::string, Member>>& members,
                       const std::string& name) {
    for (const auto& [n, m] : members)
        if (n == name) return m.data;
    // An absent member reads the same as an empty one.
    return {};
}

QByteArray QtOdf(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    // The marks are set on the document itself, so this has to run after setHtml and before the
    // writer for them to reach the bytes.
    tk::markTitlesOfTables(doc);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    EXPECT_TRUE(writer.write(&doc));
    return bytes;
}

// A heading and a title above a table of two columns (25 % and 75 %), and a
// paragraph of the same look as the title that ends the text.
const QString kReport = QStringLiteral(
    "<html><body><h2>4. Dades</h2><p>Escriviu les dades.</p>"
    "<table width=\"100%\" border=\"1\"><tr><th width=\"25%\">Temps</th>"
    "<th width=\"75%\">Valor</th></tr><tr><td>0</td><td>40</td></tr></table>"
    "<h2>5. Observacions</h2><p>Escriviu el que heu vist.</p></body></html>");

// The paragraph style of the paragraph whose text starts so.
QString StyleOf(const QString& content, const QString& text) {
    // Tags between the paragraph's opening and its text, such as spans, are skipped, and the text
    // is escaped so that the dot in "4. Dades" matches only a dot. Without a match the result is
    // an empty string.
    const QRegularExpression p(
        QStringLiteral(R"re(<text:p text:style-name="([^"]+)">(<[^>]*>)*)re") +
        QRegularExpression::escape(text));
    return p.match(content).captured(1);
}

bool Kept(const QString& content, const QString& style) {
    // Each [^>]* stays inside one tag, so the attribute has to belong to the paragraph properties
    // that directly follow this style's opening; a later style's attribute does not count.
    const QRegularExpression s(
        QStringLiteral(R"re(<style:style style:name=")re") + QRegularExpression::escape(style) +
        QStringLiteral(
            R"re("[^>]*>\s*<style:paragraph-properties[^>]*fo:keep-with-next="always")re"));
    return s.match(content).hasMatch();
}

TEST(CatalanOdfText, IsAWholeTextInCatalanOnA4) {
    const QByteArray odt = tk::catalanOdfText(QtOdf(kReport));
    ASSERT_FALSE(odt.isEmpty());
    EXPECT_TRUE(tk::isWholeOdfText(odt));
    const auto members = Unzip(odt);
    ASSERT_FALSE(members.empty());
    // OpenDocument wants this entry first and uncompressed, so that the file's type can be read
    // from its opening bytes.
    EXPECT_EQ(members.front().first, "mimetype");
    EXPECT_EQ(members.front().second.method, ZIP_CM_STORE);
    const std::string manifest = MemberData(members, "META-INF/manifest.xml");
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"})
        EXPECT_NE(manifest.find(std::string("full-path=\"") + part + "\""), std::string::npos)
            << part;
    const std::string styles = MemberData(members, "styles.xml");
    // The language goes in the default paragraph style, which the other paragraph styles inherit
    // where they set none.
    EXPECT_TRUE(std::regex_search(
        styles, std::regex(R"(<style:default-style style:family="paragraph">\s*)"
                           R"(<style:text-properties fo:language="ca" fo:country="ES"/>)")))
        << styles;
    EXPECT_NE(styles.find("fo:page-width=\"210mm\" fo:page-height=\"297mm\""), std::string::npos);
    EXPECT_NE(MemberData(members, "meta.xml").find("<dc:language>ca-ES</dc:language>"),
              std::string::npos);
}

TEST(CatalanOdfText, GivesTablesLengthsAndRelativeWidths) {
    const auto members = Unzip(tk::catalanOdfText(QtOdf(kReport)));
    const QString content = QString::fromStdString(MemberData(members, "content.xml"));
    // The expected lengths share out a text width of 170 mm: 25 % is 42.50 mm and 75 % is 127.50
    // mm. The relative widths keep the same shares in ten-thousandths, 2500* and 7500*.
    EXPECT_FALSE(content.contains(QStringLiteral("%\"/>"))) << "a percentage where a length goes";
    EXPECT_TRUE(content.contains(
        QStringLiteral(R"(style:width="170.00mm" style:rel-width="100%" table:align="margins")")));
    EXPECT_TRUE(content.contains(
        QStringLiteral(R"(style:column-width="42.50mm" style:rel-column-width="2500*")")));
    EXPECT_TRUE(content.contains(
        QStringLiteral(R"(style:column-width="127.50mm" style:rel-column-width="7500*")")));
}

TEST(CatalanOdfText, KeepsTheTitlesOfATableWithIt) {
    const auto members = Unzip(tk::catalanOdfText(QtOdf(kReport)));
    const QString content = QString::fromStdString(MemberData(members, "content.xml"));
    const QString heading = StyleOf(content, QStringLiteral("4. Dades"));
    const QString title = StyleOf(content, QStringLiteral("Escriviu les dades."));
    const QString last = StyleOf(content, QStringLiteral("Escriviu el que heu vist."));
    // The styles have to be found before Kept is asked about them: an empty name would match no
    // style, and the negative check on the last paragraph would pass without testing anything.
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_FALSE(title.isEmpty());
    ASSERT_FALSE(last.isEmpty());
    EXPECT_TRUE(Kept(content, heading));
    EXPECT_TRUE(Kept(content, title));
    // This paragraph looks like the title above the table, so both checks hold only if the two
    // have different styles in the output.
    EXPECT_FALSE(Kept(content, last)) << "the text's last paragraph has nothing to keep with";
    // A heading followed by an ordinary paragraph is not kept with it; only those leading to a
    // table are.
    EXPECT_FALSE(Kept(content, StyleOf(content, QStringLiteral("5. Observacions"))));
}

TEST(CatalanOdfText, RefusesWhatQtDidNotWrite) {
    // An empty result is how a refusal shows, both for another format and for no bytes at all.
    EXPECT_TRUE(tk::catalanOdfText("%PDF-1.4\n").isEmpty());
    EXPECT_TRUE(tk::catalanOdfText(QByteArray()).isEmpty());
}

}  // namespace
