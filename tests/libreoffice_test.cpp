// The data file and the workbook opened by LibreOffice Calc under Catalan
// settings: converted to OpenDocument and back to text, their headers (in
// the interface's language, Catalan and Spanish here), accents and times
// come back exactly (no decimal mark misread, no encoding mistaken).
// Skipped where LibreOffice or the Catalan locale is not installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "engine/Counting.h"
#include "shell/Chart.h"
#include "shell/Labels.h"
#include "shell/Translate.h"
#include "shell/Workbook.h"
#include "tests/Language.h"
#include "tests/Window.h"

namespace {

const char* const kLocale = "ca_ES.UTF-8";

bool HasCatalanLocale() {
    QProcess p;
    p.start("locale", {"-a"});
    if (!p.waitForFinished(10000)) return false;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.toLower() == "ca_es.utf8" || line.toLower() == "ca_es.utf-8") return true;
    return false;
}

// Runs LibreOffice headless in the Catalan locale with a profile of its own.
bool Convert(const QString& office, const QTemporaryDir& dir, const QStringList& arguments,
             std::string* why) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", kLocale);
    env.insert("LC_ALL", kLocale);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(office, QStringList{"-env:UserInstallation=file://" + dir.filePath("perfil"),
                                "--headless", "--norestore"} +
                        arguments);
    if (!p.waitForFinished(180000) || p.exitCode() != 0) {
        *why = "LibreOffice failed: " + p.readAll().toStdString();
        return false;
    }
    return true;
}

// Simple CSV rows (fields without line breaks).
std::vector<std::vector<std::string>> Rows(const QByteArray& bytes) {
    std::vector<std::vector<std::string>> rows;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        std::vector<std::string> row;
        std::string field;
        bool quoted = false;
        for (char c : line.toStdString()) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted) {
                row.push_back(field);
                field.clear();
            } else
                field += c;
        }
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

TEST(LibreOffice, ReadsTheDataFileAndTheWorkbookRightUnderCatalanSettings) {
    const QString office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    if (!HasCatalanLocale()) GTEST_SKIP() << "the locale " << kLocale << " is not generated";

    LoadedWindow w;
    bench::ChooseReaction(w.f, "NaClAgNO3");
    w.env.timers.watch(w.f.tmrRellotge);
    for (int t = 0; t < 600; ++t) w.env.timers.advance(w.f.tmrRellotge.interval());
    const sim::Recorder& r = w.s.recorder;
    ASSERT_GT(r.changes(), 1) << "nothing reacted";

    struct Case {
        tk::Language language;
        const char *step, *ms, *seconds;
        uint32_t everyMs;  // the rows chosen: every step, or one every so many ms
    } cases[] = {
        {tk::Language::Catalan, "pas", "temps_ms", "temps (s)", 0},
        {tk::Language::Spanish, "paso", "tiempo_ms", "tiempo (s)", 0},
        {tk::Language::Catalan, "pas", "temps_ms", "temps (s)", 100},
    };
    for (const Case& in : cases) {
        SCOPED_TRACE(tk::languageCode(in.language));
        SCOPED_TRACE(in.everyMs);
        ForcedLanguage forced(in.language);

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(shell::SaveData(w.f, dir.filePath("text.csv").toStdString(), in.everyMs));
        ASSERT_TRUE(shell::SaveWorkbook(w.f, dir.filePath("llibre.xlsx").toStdString(),
                                        {2026, 3, 9, 10, 30, 0}, in.everyMs));
        std::string why;
        // The text file is read as the import of a comma-separated UTF-8 file;
        // the workbook needs no options.
        ASSERT_TRUE(Convert(office, dir,
                            {"--infilter=CSV:44,34,76,1", "--convert-to", "ods", "--outdir",
                             dir.filePath("ods"), dir.filePath("text.csv")},
                            &why))
            << why;
        ASSERT_TRUE(Convert(
            office, dir,
            {"--convert-to", "ods", "--outdir", dir.filePath("ods"), dir.filePath("llibre.xlsx")},
            &why))
            << why;
        // Back to UTF-8 comma-separated text, the numbers as LibreOffice holds them.
        ASSERT_TRUE(Convert(
            office, dir,
            {"--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false",
             "--outdir", dir.filePath("back"), dir.filePath("ods/text.ods"),
             dir.filePath("ods/llibre.ods")},
            &why))
            << why;
        auto read = [&](const char* name) {
            QFile f(dir.filePath(QString("back/") + name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
            return Rows(f.readAll());
        };

        // The expected table: header, then the run start and every kept tick.
        const std::vector<engine::Species> species = engine::RecordedSpecies("NaClAgNO3");
        std::vector<std::vector<long>> data;
        auto keep = [&](uint32_t tick, uint32_t ms, const int16_t* counts) {
            std::vector<long> row{long(tick), long(ms)};
            for (size_t i = 0; i < species.size(); ++i) row.push_back(counts[i]);
            data.push_back(row);
        };
        if (in.everyMs > 0) {
            r.forEachMoment(in.everyMs, keep);
            ASSERT_EQ(data.size(), r.elapsedMs() / in.everyMs + 1);
            for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(data[i][1], long(i * in.everyMs));
        } else {
            keep(0, 0, r.first());
            r.forEachRow(keep);
        }

        // The data file: the names with their accents, the milliseconds as they were.
        const std::vector<std::vector<std::string>> text = read("text.csv");
        ASSERT_EQ(text.size(), data.size() + 1);
        std::vector<std::string> header{in.step, in.ms};
        for (const engine::Species& s : species) header.push_back(shell::FileColumnName(s.name));
        // Each species' column as the workbook and the chart name it.
        for (size_t i = 0; i < species.size(); ++i)
            EXPECT_EQ(header[i + 2], shell::DisplayName(species[i].name));
        EXPECT_EQ(text[0], header);
        for (size_t i = 0; i < data.size(); ++i) {
            ASSERT_EQ(text[i + 1].size(), header.size()) << "row " << i;
            for (size_t c = 0; c < header.size(); ++c)
                ASSERT_EQ(text[i + 1][c], std::to_string(data[i][c]))
                    << "row " << i << ", " << header[c];
        }

        // The workbook: its title, its header, the seconds as the same numbers
        // (written back with the Catalan decimal comma).
        const std::vector<std::vector<std::string>> book = read("llibre.csv");
        const size_t first = size_t(shell::kWorkbookHeaderRow);
        ASSERT_EQ(book.size(), first + 1 + data.size());
        EXPECT_EQ(book[0][0], "Brenova · " + shell::ReactionTitle("NaClAgNO3"));
        EXPECT_EQ(book[1][1].substr(0, 10), "09/03/2026");
        std::vector<std::string> names{in.step, in.seconds};
        for (const engine::Species& s : species) names.push_back(shell::DisplayName(s.name));
        EXPECT_EQ(book[first], names);
        for (size_t i = 0; i < data.size(); ++i) {
            const std::vector<std::string>& row = book[first + 1 + i];
            ASSERT_EQ(row.size(), names.size()) << "row " << i;
            std::string seconds = row[1];
            for (char& c : seconds)
                if (c == ',') c = '.';
            ASSERT_DOUBLE_EQ(std::stod(seconds), data[i][1] / 1000.0)
                << "row " << i << ": " << row[1];
            ASSERT_EQ(row[0], std::to_string(data[i][0]));
            for (size_t c = 2; c < names.size(); ++c)
                ASSERT_EQ(row[c], std::to_string(data[i][c])) << "row " << i << ", " << names[c];
        }
    }
}

// The text of one page of a PDF, as pdftotext reads it.
QString PageText(const QString& pdf, int page) {
    QProcess p;
    p.start("pdftotext",
            {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(60000)) return 0;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return 0;
}

// The workbook printed by LibreOffice under Catalan settings: the chart lies
// whole on the first page, over the table's first rows; every page has the
// table's header with its last column, so the table fits the page's width;
// a row every second of a minute's run takes far fewer pages than every step.
TEST(LibreOffice, PrintsTheWorkbookWithTheChartWholeOnTheFirstPage) {
    const QString office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    if (!HasCatalanLocale()) GTEST_SKIP() << "the locale " << kLocale << " is not generated";
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ForcedLanguage catalan(tk::Language::Catalan);

    struct Case {
        const char* code;
        int ticks;
        const char* lastColumn;
    } cases[] = {{"NH3", 1200, "Molècules H₂"}, {"NaClAgNO3", 600, "Ions NO₃⁻ dissolts"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LoadedWindow w;
        bench::ChooseReaction(w.f, c.code);
        w.env.timers.watch(w.f.tmrRellotge);
        for (int t = 0; t < c.ticks; ++t) w.env.timers.advance(w.f.tmrRellotge.interval());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        int pages[2] = {};
        for (const uint32_t every : {0u, 1000u}) {
            SCOPED_TRACE(every);
            const QString book = dir.filePath(QString("llibre%1.xlsx").arg(every));
            ASSERT_TRUE(
                shell::SaveWorkbook(w.f, book.toStdString(), {2026, 3, 9, 10, 30, 0}, every));
            std::string why;
            ASSERT_TRUE(Convert(
                office, dir, {"--convert-to", "pdf", "--outdir", dir.filePath("pdf"), book}, &why))
                << why;
            const QString pdf = dir.filePath(QString("pdf/llibre%1.pdf").arg(every));
            const int n = PageCount(pdf);
            ASSERT_GE(n, 1);
            pages[every ? 1 : 0] = n;
            const QString axis =
                QString::fromStdString(shell::translate("shell::Chart", shell::ChartModel::kAxisY));
            for (int page = 1; page <= n; ++page) {
                const QString text = PageText(pdf, page);
                EXPECT_TRUE(text.contains("temps (s)")) << "page " << page << " has no header";
                EXPECT_TRUE(text.contains(QString::fromUtf8(c.lastColumn)))
                    << "page " << page << " lacks the table's last column";
                EXPECT_EQ(text.contains(axis), page == 1)
                    << "page " << page << (page == 1 ? " has no chart" : " has part of the chart");
            }
            EXPECT_TRUE(PageText(pdf, 1).contains(
                QString::fromStdString("Brenova · " + shell::ReactionTitle(c.code))));
        }
        EXPECT_GT(pages[0], pages[1]) << "a row a second takes no fewer pages";
    }
}

}  // namespace
