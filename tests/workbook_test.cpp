// The workbook: read back from its zip archive, its numeric cells are the
// recorded data from the run start, its header names every species, its
// date cell is the date it was made for, and it holds a chart of every
// species against the time column. The legend names a student reads.
#include "shell/Workbook.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDate>
#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "engine/Counting.h"
#include "shell/Labels.h"
#include "tests/Language.h"
#include "tests/Window.h"

namespace {

// The members of a zip archive held in memory, by name.
std::map<std::string, std::string> Unzip(const std::string& bytes) {
    std::map<std::string, std::string> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        ADD_FAILURE() << "not a zip archive: " << zip_error_strerror(&error);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, zip_uint64_t(i), 0, &st);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        std::string text(size_t(st.size), '\0');
        EXPECT_EQ(zip_fread(file, text.data(), st.size), zip_int64_t(st.size)) << st.name;
        zip_fclose(file);
        out[st.name] = text;
    }
    zip_close(archive);
    return out;
}

// "C12" as column 2, row 11 (from 0).
struct Cell {
    int row, column;
    bool operator<(const Cell& o) const { return row != o.row ? row < o.row : column < o.column; }
};
Cell CellOf(const std::string& ref) {
    int column = 0;
    size_t i = 0;
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])); ++i)
        column = column * 26 + (ref[i] - 'A' + 1);
    return {std::stoi(ref.substr(i)) - 1, column - 1};
}

struct Sheet {
    std::map<Cell, double> numbers;
    std::map<Cell, std::string> texts;
};
Sheet ReadSheet(const std::string& xml) {
    Sheet s;
    static const std::regex number(R"re(<c r="([A-Z]+[0-9]+)"[^>]*><v>([^<]*)</v></c>)re");
    static const std::regex text(
        R"re(<c r="([A-Z]+[0-9]+)"[^>]*t="inlineStr"><is><t>([^<]*)</t>)re");
    for (auto m = std::sregex_iterator(xml.begin(), xml.end(), number); m != std::sregex_iterator();
         ++m)
        s.numbers[CellOf((*m)[1])] = std::stod((*m)[2]);
    for (auto m = std::sregex_iterator(xml.begin(), xml.end(), text); m != std::sregex_iterator();
         ++m)
        s.texts[CellOf((*m)[1])] = (*m)[2];
    return s;
}

class WorkbookOfARun : public testing::TestWithParam<const char*> {};

TEST_P(WorkbookOfARun, HoldsTheRecordedNumbersAndAChartOfThem) {
    LoadedWindow w;
    bench::ChooseReaction(w.f, GetParam());
    w.env.timers.watch(w.f.tmrRellotge);
    for (int t = 0; t < 800; ++t) w.env.timers.advance(w.f.tmrRellotge.interval());
    const sim::Recorder& r = w.s.recorder;
    ASSERT_GT(r.changes(), 1) << "nothing reacted";

    // The same numbers in every language; the headers and the sheet's name,
    // which the chart's ranges name, in the interface's.
    struct Case {
        tk::Language language;
        const char *sheetName, *step, *time;
        const char *fileStep, *fileTime;  // the data file's columns, as they have always been
    } cases[] = {
        {tk::Language::Catalan, "Dades", "pas", "temps (s)", "pas", "temps_ms"},
        {tk::Language::Spanish, "Datos", "paso", "tiempo (s)", "paso", "tiempo_ms"},
        {tk::Language::English, "Data", "step", "time (s)", "step", "time_ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::languageCode(c.language));
        ForcedLanguage forced(c.language);
        const shell::DateTime when{2026, 3, 9, 10, 30, 0};
        const std::map<std::string, std::string> parts = Unzip(shell::WorkbookBytes(w.f, when));
        ASSERT_TRUE(parts.count("xl/worksheets/sheet1.xml"));
        ASSERT_TRUE(parts.count("xl/workbook.xml"));
        EXPECT_NE(parts.at("xl/workbook.xml").find(std::string("name=\"") + c.sheetName + "\""),
                  std::string::npos);
        const Sheet sheet = ReadSheet(parts.at("xl/worksheets/sheet1.xml"));

        // The header, and every row from the run start with typed numbers.
        const std::vector<engine::Species> species = engine::RecordedSpecies(GetParam());
        const int header = shell::kWorkbookHeaderRow;
        EXPECT_EQ(sheet.texts.at({header, 0}), c.step);
        EXPECT_EQ(sheet.texts.at({header, 1}), c.time);
        // One name for each species: the workbook's column, the data file's
        // column and the chart window's line say the same, in every language.
        const std::string csv = engine::CsvText(w.f, shell::FileColumnName);
        std::vector<std::string> csvHeader;
        for (size_t at = csv.find('"'), end; at < csv.find('\r'); at = csv.find('"', end + 1)) {
            end = csv.find('"', at + 1);
            csvHeader.push_back(csv.substr(at + 1, end - at - 1));
        }
        shell::ChartModel window;
        window.rebuild(w.f);
        ASSERT_EQ(csvHeader.size(), species.size() + 2);
        ASSERT_EQ(window.lines().size(), species.size());
        EXPECT_EQ(csvHeader[0], c.fileStep);
        EXPECT_EQ(csvHeader[1], c.fileTime);
        for (size_t i = 0; i < species.size(); ++i) {
            const std::string& name = sheet.texts.at({header, int(i) + 2});
            EXPECT_EQ(name, shell::DisplayName(species[i].name));
            EXPECT_EQ(csvHeader[i + 2], name);
            EXPECT_EQ(window.lines()[i].label, name);
        }
        // The title: the reaction's caption, a colon straight after it, its equation.
        const std::string& title = sheet.texts.at({0, 0});
        EXPECT_EQ(title.find(" :"), std::string::npos) << title;
        EXPECT_NE(title.find(": " + shell::Equation(GetParam())), std::string::npos) << title;
        int row = header + 1;
        auto expectRow = [&](uint32_t tick, uint32_t ms, const int16_t* counts) {
            ASSERT_EQ(sheet.numbers.count({row, 0}), 1u) << "row " << row;
            EXPECT_EQ(sheet.numbers.at({row, 0}), tick);
            EXPECT_DOUBLE_EQ(sheet.numbers.at({row, 1}), ms / 1000.0);
            for (size_t i = 0; i < species.size(); ++i)
                ASSERT_EQ(sheet.numbers.at({row, int(i) + 2}), counts[i]) << "tick " << tick;
            ++row;
        };
        expectRow(0, 0, r.first());
        r.forEachRow(expectRow);
        EXPECT_EQ(sheet.numbers.count({row, 0}), 0u) << "a row after the last tick";
        EXPECT_EQ(row - header - 1, r.rows() + 1);

        // The date is a date cell: days since 30 December 1899, and the time of day.
        const double date = QDate(1899, 12, 30).daysTo(QDate(2026, 3, 9)) + 10.5 / 24;
        EXPECT_NEAR(sheet.numbers.at({1, 1}), date, 1e-6);
        EXPECT_NE(sheet.texts.at({0, 0}).find(shell::Equation(GetParam())), std::string::npos);

        // A chart: one series a species, its x the time column, its y the species' column.
        ASSERT_TRUE(parts.count("xl/charts/chart1.xml"));
        const std::string& chart = parts.at("xl/charts/chart1.xml");
        const std::string last = std::to_string(row);
        for (size_t i = 0; i < species.size(); ++i) {
            const char column = char('C' + i);
            const std::string values = std::string(c.sheetName) + "!$" + column + "$" +
                                       std::to_string(header + 2) + ":$" + column + "$" + last;
            EXPECT_NE(chart.find(values), std::string::npos) << values;
        }
        EXPECT_NE(chart.find(std::string(c.sheetName) + "!$B$" + std::to_string(header + 2) +
                             ":$B$" + last),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Reactions, WorkbookOfARun,
                         testing::Values("NH3", "HgO", "FeCuSO4", "NaClAgNO3"),
                         [](const testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param);
                         });

// The workbook set up to print on A4: the whole table as wide as one page
// (across the page when it is wider than an upright page), its header on
// every page, the chart above the table from the row under the date, no
// wider than the table; rows every 0.1 s when chosen.
TEST(Workbook, IsSetUpToPrintTheChartAboveATableAsWideAsThePage) {
    struct Case {
        const char* code;
        bool across;  // wider than an upright A4 page
        const char* lastColumn;
    } cases[] = {{"FeO", false, "E"}, {"NaClAgNO3", true, "I"}};
    ForcedLanguage catalan;  // the sheet's Catalan name
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LoadedWindow w;
        bench::ChooseReaction(w.f, c.code);
        w.env.timers.watch(w.f.tmrRellotge);
        for (int t = 0; t < 400; ++t) w.env.timers.advance(w.f.tmrRellotge.interval());
        const std::map<std::string, std::string> parts =
            Unzip(shell::WorkbookBytes(w.f, {2026, 3, 9, 10, 30, 0}, 100));
        const std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
        EXPECT_NE(sheet.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos);
        std::smatch setup;
        ASSERT_TRUE(std::regex_search(sheet, setup, std::regex("<pageSetup [^>]*>")));
        const std::string page = setup[0];
        EXPECT_NE(page.find("paperSize=\"9\""), std::string::npos) << page;
        EXPECT_NE(page.find("fitToHeight=\"0\""), std::string::npos) << page;
        EXPECT_EQ(page.find("fitToWidth="), std::string::npos) << "one page wide: " << page;
        EXPECT_EQ(page.find("orientation=\"landscape\"") != std::string::npos, c.across) << page;
        const int header = shell::kWorkbookHeaderRow + 1;  // as the spreadsheet counts rows
        const std::string titles =
            "Dades!$" + std::to_string(header) + ":$" + std::to_string(header);
        EXPECT_NE(parts.at("xl/workbook.xml").find(">" + titles + "</definedName>"),
                  std::string::npos)
            << parts.at("xl/workbook.xml");
        EXPECT_NE(sheet.find("<c r=\"" + std::string(c.lastColumn) + std::to_string(header) + "\""),
                  std::string::npos)
            << "the table's last column";

        std::smatch anchor;
        const std::string& drawing = parts.at("xl/drawings/drawing1.xml");
        ASSERT_TRUE(std::regex_search(
            drawing, anchor,
            std::regex("<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>.*?"
                       "<xdr:to><xdr:col>(\\d+)</xdr:col><xdr:colOff>(\\d+)</xdr:colOff>"
                       "<xdr:row>(\\d+)</xdr:row>")));
        EXPECT_EQ(anchor[1], "0");
        EXPECT_EQ(anchor[2], "2");
        const int lastColumn = c.lastColumn[0] - 'A';
        const int toColumn = std::stoi(anchor[3]), toOffset = std::stoi(anchor[4]);
        EXPECT_TRUE(toColumn <= lastColumn || (toColumn == lastColumn + 1 && toOffset == 0))
            << "the chart reaches column " << toColumn;
        EXPECT_LT(std::stoi(anchor[5]), shell::kWorkbookHeaderRow) << "the chart covers the table";

        // One row every 0.1 s from 0 to the run's last tick.
        const Sheet cells = ReadSheet(sheet);
        const uint32_t elapsed = w.s.recorder.elapsedMs();
        int rows = 0;
        while (cells.numbers.count({shell::kWorkbookHeaderRow + 1 + rows, 1})) {
            EXPECT_DOUBLE_EQ(cells.numbers.at({shell::kWorkbookHeaderRow + 1 + rows, 1}),
                             rows / 10.0);
            ++rows;
        }
        EXPECT_EQ(rows, int(elapsed / 100) + 1);
    }
}

// Under a Catalan desktop, whose C library writes "0,1", the workbook's
// numbers are still numbers: times, counts and the chart's line widths.
TEST(Workbook, WritesItsNumbersWithAPointUnderACatalanLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ca_ES.UTF-8")) GTEST_SKIP() << "no ca_ES.UTF-8 locale";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << "the locale writes a decimal comma";
    LoadedWindow w;
    bench::ChooseReaction(w.f, "NH3");
    w.env.timers.watch(w.f.tmrRellotge);
    for (int t = 0; t < 100; ++t) w.env.timers.advance(w.f.tmrRellotge.interval());
    const std::string bytes = shell::WorkbookBytes(w.f, {2026, 3, 9, 10, 30, 0}, 100);
    std::setlocale(LC_ALL, saved.c_str());
    const std::map<std::string, std::string> parts = Unzip(bytes);
    const Sheet sheet = ReadSheet(parts.at("xl/worksheets/sheet1.xml"));
    EXPECT_DOUBLE_EQ(sheet.numbers.at({shell::kWorkbookHeaderRow + 2, 1}), 0.1);
    for (const auto& [name, xml] : parts)
        EXPECT_FALSE(std::regex_search(xml, std::regex(R"(<(v|c:v)>-?\d+,\d)"))) << name;
    EXPECT_EQ(parts.at("xl/charts/chart1.xml").find("w=\"28575,"), std::string::npos);
}

TEST(Labels, NameTheSpeciesAsAStudentReadsThem) {
    ForcedLanguage catalan;  // the Catalan names
    const std::pair<const char*, const char*> cases[] = {
        {"Ions Cl- (dsó)", "Ions Cl⁻ dissolts"},
        {"Ions Cl- (sol)", "Ions Cl⁻ precipitats"},
        {"Ions NO3- (dsó)", "Ions NO₃⁻ dissolts"},
        {"Ions SO4(2-) (sol)", "Ions SO₄²⁻ precipitats"},
        {"Ions Ba(2+) (dsó)", "Ions Ba²⁺ dissolts"},
        {"Ions Cu2+", "Ions Cu²⁺"},
        {"Molècules NH3", "Molècules NH₃"},
        {"Molèc. H2 formades", "Molècules H₂ formades"},
        {"Àtoms Cu precip.", "Àtoms Cu precipitats"},
        {"Òxid ferrós(FeO) format", "Òxid ferrós(FeO) format"},
        {"Molècules oxigen (gas)", "Molècules oxigen (gas)"},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(shell::DisplayName(from), to) << from;
    for (const char* code : bench::ReactionCodes())
        EXPECT_FALSE(shell::Equation(code).empty()) << code;
}

// In every language every species of every reaction has a name of its own,
// with no box abbreviation left; in Spanish and English the legend's name and
// the data file's column are translated, not the Catalan left as it is.
TEST(Labels, EveryLanguageNamesEverySpecies) {
    for (tk::Language language :
         {tk::Language::Catalan, tk::Language::Spanish, tk::Language::English}) {
        SCOPED_TRACE(tk::languageCode(language));
        for (const char* code : bench::ReactionCodes()) {
            std::vector<std::string> catalan, file;
            {
                ForcedLanguage ca(tk::Language::Catalan);
                for (const engine::Species& s : engine::RecordedSpecies(code)) {
                    catalan.push_back(shell::DisplayName(s.name));
                    file.push_back(shell::FileColumnName(s.name));
                }
            }
            ForcedLanguage forced(language);
            std::vector<std::string> names;
            size_t i = 0;
            for (const engine::Species& s : engine::RecordedSpecies(code)) {
                const std::string name = shell::DisplayName(s.name);
                for (const char* left : {"(dsó)", "(sol)", "Molèc.", "+", "-"})
                    EXPECT_EQ(name.find(left), std::string::npos) << code << ": " << name;
                EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << code << ": " << name;
                names.push_back(name);
                if (language != tk::Language::Catalan) {
                    EXPECT_NE(name, catalan[i]) << code << ": not translated";
                    EXPECT_NE(shell::FileColumnName(s.name), file[i]) << code << ": " << file[i];
                }
                ++i;
            }
        }
    }
}

}  // namespace

namespace {

// A run at other conditions than the default ones says them in the title
// rows, beside the date, and keeps saying them once back at the initial
// situation; a default run leaves those cells empty.
TEST(WorkbookOfARun, StatesTheConditionsOfItsRunInItsTitleRows) {
    ForcedLanguage catalan(tk::Language::Catalan);
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        LoadedWindow w;
        bench::ChooseReaction(w.f, "HI");
        if (changed) {
            w.f.menu.EinesTemp[3]->onClick();
            w.f.menu.EinesActivacio->onClick();
        }
        for (int t = 0; t < 50; ++t) w.f.tmrRellotge.onTick();
        w.f.menu.AccionsInici->onClick();
        const Sheet sheet = ReadSheet(Unzip(shell::WorkbookBytes(w.f, {2026, 3, 9, 10, 30, 0}))
                                          .at("xl/worksheets/sheet1.xml"));
        if (!changed) {
            EXPECT_EQ(sheet.texts.count({1, 2}), 0u);
            continue;
        }
        EXPECT_EQ(sheet.texts.at({1, 2}), "Condicions:");
        EXPECT_EQ(sheet.texts.at({1, 3}), "348 K (75 °C) · energia d'activació: 10 kJ/mol");
    }
}

}  // namespace
