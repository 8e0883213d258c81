// Checks the documents that the build leaves in the models folder: that each
// one is there and whole, that the PDFs have the pages and fonts they should,
// and that the report templates are OpenDocument text a word processor opens.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

const QString kModels = QStringLiteral(BRENOVA_MODELS_DIR);

QByteArray readDocument(const char* name) {
    QFile file(kModels + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- A zip reader, just enough for OpenDocument files -----------------------

struct ZipEntry {
    QByteArray name;
    int method = -1;
    QByteArray data;  // uncompressed
};

quint32 le(const QByteArray& b, qsizetype at, int bytes) {
    if (at < 0 || at + bytes > b.size()) throw std::runtime_error("zip: truncated");
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

QByteArray inflateRaw(const QByteArray& in, qsizetype size) {
    QByteArray out(size, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::runtime_error("zip: zlib");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (result != Z_STREAM_END || z.total_out != static_cast<uLong>(size))
        throw std::runtime_error("zip: bad deflate data");
    return out;
}

// Entries in archive order, each checked against its stored size and CRC.
QList<ZipEntry> readZip(const QByteArray& zip) {
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) throw std::runtime_error("zip: no end record");
    const quint32 count = le(zip, end + 10, 2);
    qsizetype at = le(zip, end + 16, 4);
    QList<ZipEntry> entries;
    for (quint32 i = 0; i < count; ++i) {
        if (zip.mid(at, 4) != QByteArray("PK\x01\x02", 4))
            throw std::runtime_error("zip: bad directory");
        ZipEntry e;
        e.method = static_cast<int>(le(zip, at + 10, 2));
        const quint32 crc = le(zip, at + 16, 4);
        const quint32 packed = le(zip, at + 20, 4);
        const quint32 size = le(zip, at + 24, 4);
        const quint32 nameLength = le(zip, at + 28, 2);
        const quint32 skip = nameLength + le(zip, at + 30, 2) + le(zip, at + 32, 2);
        const qsizetype local = le(zip, at + 42, 4);
        e.name = zip.mid(at + 46, nameLength);
        at += 46 + skip;

        if (zip.mid(local, 4) != QByteArray("PK\x03\x04", 4))
            throw std::runtime_error("zip: bad local header");
        const qsizetype start = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(start, packed);
        if (e.method == 0)
            e.data = raw;
        else if (e.method == 8)
            e.data = inflateRaw(raw, size);
        else
            throw std::runtime_error("zip: unknown method");
        const uLong actual = crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()),
                                   static_cast<uInt>(e.data.size()));
        if (static_cast<quint32>(e.data.size()) != size || actual != crc)
            throw std::runtime_error("zip: CRC mismatch in " + e.name.toStdString());
        entries.append(e);
    }
    return entries;
}

QByteArray entryData(const QList<ZipEntry>& entries, const char* name) {
    for (const ZipEntry& e : entries)
        if (e.name == name) return e.data;
    return {};
}

// The paragraphs of office:text, in order, as plain text.
QStringList paragraphs(const QByteArray& contentXml) {
    QXmlStreamReader xml(contentXml);
    QStringList list;
    bool inBody = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("office:text"))
            inBody = true;
        else if (inBody && xml.isStartElement() &&
                 (xml.qualifiedName() == QLatin1String("text:p") ||
                  xml.qualifiedName() == QLatin1String("text:h")))
            list.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (xml.hasError()) throw std::runtime_error("content.xml: " + xml.errorString().toStdString());
    return list;
}

// --- Every document ----------------------------------------------------------

struct FileCase {
    const char* name;
    qsizetype minBytes;
};

class EveryDocument : public ::testing::TestWithParam<FileCase> {};

TEST_P(EveryDocument, IsBuiltAndNotTrivial) {
    const QByteArray bytes = readDocument(GetParam().name);
    EXPECT_GE(bytes.size(), GetParam().minBytes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Models, EveryDocument,
    ::testing::Values(FileCase{"T_Brenova_presentacio.pdf", 60000},
                      FileCase{"T_Brenova.pdf", 60000}, FileCase{"P_Brenova.pdf", 40000},
                      FileCase{"G_Brenova.pdf", 40000}, FileCase{"InformExemBrenova.odt", 2500},
                      FileCase{"InformFitxa.odt", 1500}, FileCase{"Dades.txt", 120}));

// --- PDF documents -------------------------------------------------------------

struct PdfCase {
    const char* name;
    int minPages;
    int maxPages;
    bool landscape;
};

void PrintTo(const PdfCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfDocument : public ::testing::TestWithParam<PdfCase> {
  protected:
    void SetUp() override { pdf_ = readDocument(GetParam().name); }
    QByteArray pdf_;
};

TEST_P(PdfDocument, IsACompletePdfFile) {
    ASSERT_FALSE(pdf_.isEmpty());
    EXPECT_TRUE(pdf_.startsWith("%PDF-"));
    EXPECT_TRUE(pdf_.trimmed().endsWith("%%EOF"));
}

TEST_P(PdfDocument, HasItsPagesAllA4InItsOrientation) {
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    const QString text = QString::fromLatin1(pdf_);
    int pages = 0;
    for (auto it = box.globalMatch(text); it.hasNext(); ++pages) {
        const auto m = it.next();
        const double w = m.captured(1).toDouble();
        const double h = m.captured(2).toDouble();
        EXPECT_NEAR(GetParam().landscape ? h : w, 595.3, 1.0) << "page " << pages + 1;
        EXPECT_NEAR(GetParam().landscape ? w : h, 841.9, 1.0) << "page " << pages + 1;
    }
    EXPECT_GE(pages, GetParam().minPages);
    EXPECT_LE(pages, GetParam().maxPages);
}

TEST_P(PdfDocument, EmbedsOnlyLiberationFonts) {
    static const QRegularExpression font(QStringLiteral(R"(/BaseFont\s*/([^\s/>\]]+))"));
    int fonts = 0;
    for (auto it = font.globalMatch(QString::fromLatin1(pdf_)); it.hasNext(); ++fonts)
        EXPECT_TRUE(it.next().captured(1).contains(QLatin1String("Liberation")));
    EXPECT_GE(fonts, 2);
}

INSTANTIATE_TEST_SUITE_P(Models, PdfDocument,
                         ::testing::Values(PdfCase{"T_Brenova_presentacio.pdf", 14, 30, true},
                                           PdfCase{"T_Brenova.pdf", 10, 30, false},
                                           PdfCase{"P_Brenova.pdf", 9, 30, false},
                                           PdfCase{"G_Brenova.pdf", 8, 30, false}));

// --- OpenDocument report templates ----------------------------------------------

class OdtDocument : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const QByteArray zip = readDocument(GetParam());
        ASSERT_FALSE(zip.isEmpty());
        ASSERT_NO_THROW(entries_ = readZip(zip));
    }
    QList<ZipEntry> entries_;
};

TEST_P(OdtDocument, IsAnOpenDocumentTextArchive) {
    ASSERT_FALSE(entries_.isEmpty());
    EXPECT_EQ(entries_.first().name, "mimetype");
    EXPECT_EQ(entries_.first().method, 0);
    EXPECT_EQ(entries_.first().data, "application/vnd.oasis.opendocument.text");
    EXPECT_FALSE(entryData(entries_, "META-INF/manifest.xml").isEmpty());
    EXPECT_FALSE(entryData(entries_, "content.xml").isEmpty());
}

// The text styles that the paragraphs use, each with the font family it names.
QHash<QString, QString> usedTextFonts(const QByteArray& contentXml) {
    QXmlStreamReader xml(contentXml);
    QHash<QString, QString> families;
    QSet<QString> used;
    QString style;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto attributes = xml.attributes();
        if (xml.qualifiedName() == QLatin1String("style:style"))
            style = attributes.value(QLatin1String("style:name")).toString();
        else if (xml.qualifiedName() == QLatin1String("style:text-properties"))
            families[style] = attributes.value(QLatin1String("fo:font-family")).toString();
        else if (xml.qualifiedName() == QLatin1String("text:span"))
            used.insert(attributes.value(QLatin1String("text:style-name")).toString());
    }
    QHash<QString, QString> result;
    for (const QString& name : used) result[name] = families.value(name);
    return result;
}

TEST_P(OdtDocument, HasWellFormedTextInInstalledFonts) {
    const QByteArray content = entryData(entries_, "content.xml");
    QStringList list;
    ASSERT_NO_THROW(list = paragraphs(content));
    EXPECT_GE(list.size(), 10);
    const QHash<QString, QString> fonts = usedTextFonts(content);
    EXPECT_FALSE(fonts.isEmpty());
    for (auto it = fonts.begin(); it != fonts.end(); ++it)
        EXPECT_TRUE(it.value().startsWith(QLatin1String("Liberation")))
            << qPrintable(it.key()) << " uses " << qPrintable(it.value());
}

INSTANTIATE_TEST_SUITE_P(Models, OdtDocument,
                         ::testing::Values("InformExemBrenova.odt", "InformFitxa.odt"));

// The simulator writes the title of each copy of the form on its first line.
TEST(ReportTemplates, BlankFormStartsWithAnEmptyLineAndTheExampleWithTheTitle) {
    const QStringList form =
        paragraphs(entryData(readZip(readDocument("InformFitxa.odt")), "content.xml"));
    ASSERT_GE(form.size(), 2);
    EXPECT_TRUE(form[0].isEmpty());
    EXPECT_FALSE(form[1].trimmed().isEmpty());

    const QStringList example =
        paragraphs(entryData(readZip(readDocument("InformExemBrenova.odt")), "content.xml"));
    ASSERT_FALSE(example.isEmpty());
    EXPECT_EQ(example[0], QStringLiteral("Tipus de reaccions químiques"));
}

TEST(NotesFile, IsUtf8TextWithAHeadingLine) {
    const QByteArray bytes = readDocument("Dades.txt");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    EXPECT_FALSE(decoder.hasError());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_FALSE(lines[0].trimmed().isEmpty());
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
}

}  // namespace
