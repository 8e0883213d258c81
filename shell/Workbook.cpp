#include "shell/Workbook.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QTemporaryDir>
#include <clocale>
#include <vector>

#include "engine/Counting.h"
#include "shell/Labels.h"
#include "shell/Translate.h"
#include "toolkit/Files.h"
#include "window/Reaccions.h"

namespace shell {

namespace {

// Packs the three channels as 0xRRGGBB, the form the library takes: 192, 192, 255 gives 0xC0C0FF.
lxw_color_t ColourOf(tk::Rgb c) {
    return lxw_color_t((c.r << 16) | (c.g << 8) | c.b);
}

uint8_t DashOf(engine::LineStyle s) {
    switch (s) {
        case engine::LineStyle::Dashed:
            return LXW_CHART_LINE_DASH_DASH;
        case engine::LineStyle::Dotted:
            return LXW_CHART_LINE_DASH_ROUND_DOT;
        default:
            return LXW_CHART_LINE_DASH_SOLID;
    }
}

// The columns' widths, in characters, and in pixels as the spreadsheets
// draw a column of that width (the digit 7 pixels wide, 5 of padding).
constexpr double kStepWidth = 10, kTimeWidth = 17, kSpeciesWidth = 22;
constexpr double Pixels(double characters) {
    return characters * 7 + 5;
}
// The chart's height in pixels and the rows it takes (20 pixels a row), from
// the row under the date to the empty row above the table's header.
constexpr double kChartHeight = 380, kRowHeight = 20;
constexpr lxw_row_t kChartRow = 2;
static_assert(kChartRow + kChartHeight / kRowHeight < kWorkbookHeaderRow,
              "the chart lies above the table");
// The printable width of an A4 page upright with the default margins, in
// pixels at 100 %: a wider table is printed across the page.
constexpr double kUprightWidth = 690;

// Fills a workbook made at path; false if the library refused something.
bool Write(const Reaccions& f, const DateTime& when, const std::string& path,
           const std::string& scratch, uint32_t everyMs) {
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(scratch.c_str());
    // Row by row to the file: a long run does not take its size in memory.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (!book) return false;
    // The sheet's name also names the chart's ranges.
    const std::string sheetName = translate("shell::Workbook", kWorkbookSheet);
    const char* const sheetOf = sheetName.c_str();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetOf);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* title = workbook_add_format(book);
    format_set_bold(title);
    format_set_font_size(title, 14);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy hh:mm");
    format_set_align(date, LXW_ALIGN_LEFT);
    lxw_format* head = workbook_add_format(book);
    format_set_bold(head);
    format_set_align(head, LXW_ALIGN_CENTER);
    lxw_format* count = workbook_add_format(book);
    format_set_align(count, LXW_ALIGN_CENTER);
    lxw_format* seconds = workbook_add_format(book);
    format_set_num_format(seconds, "0.000");
    format_set_align(seconds, LXW_ALIGN_CENTER);

    const std::string code = f.sim.recordedCode;
    const sim::Recorder& r = f.sim.recorder;
    const std::vector<engine::Species> species = engine::RecordedSpecies(code);
    worksheet_write_string(sheet, 0, 0, ("Brenova · " + ReactionTitle(code)).c_str(), title);
    worksheet_write_string(sheet, 1, 0, translate("shell::Workbook", "Data:").c_str(), bold);
    lxw_datetime stamp{when.year, when.month,  when.day,
                       when.hour, when.minute, double(when.second)};
    worksheet_write_datetime(sheet, 1, 1, &stamp, date);
    // The run's conditions, where they are not the default ones, beside the date.
    if (!f.sim.recordedConditions.empty()) {
        worksheet_write_string(sheet, 1, 2, translate("shell::Workbook", "Condicions:").c_str(),
                               bold);
        worksheet_write_string(sheet, 1, 3, f.sim.recordedConditions.c_str(), nullptr);
    }

    const lxw_row_t header = kWorkbookHeaderRow;
    worksheet_write_string(sheet, header, 0, translate("shell::Workbook", "pas").c_str(), head);
    worksheet_write_string(sheet, header, 1, translate("shell::Workbook", "temps (s)").c_str(),
                           head);
    for (size_t i = 0; i < species.size(); ++i)
        worksheet_write_string(sheet, header, lxw_col_t(i + 2),
                               DisplayName(species[i].name).c_str(), bold);
    worksheet_set_column(sheet, 0, 0, kStepWidth, nullptr);
    worksheet_set_column(sheet, 1, 1, kTimeWidth, nullptr);
    worksheet_set_column(sheet, 2, lxw_col_t(species.size() + 1), kSpeciesWidth, nullptr);
    const double tableWidth =
        Pixels(kStepWidth) + Pixels(kTimeWidth) + double(species.size()) * Pixels(kSpeciesWidth);

    // Printed, the chart lies whole on the first page above the table, the
    // table fits the page's width (across it when it is wide) and its header
    // heads every page.
    worksheet_set_paper(sheet, 9);  // A4
    if (tableWidth > kUprightWidth) worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, header, header);
    worksheet_set_footer(sheet, "&C&P / &N");

    lxw_row_t row = header + 1;
    auto put = [&](uint32_t tick, uint32_t ms, const int16_t* counts) {
        worksheet_write_number(sheet, row, 0, tick, count);
        worksheet_write_number(sheet, row, 1, ms / 1000.0, seconds);
        for (size_t i = 0; i < species.size(); ++i)
            worksheet_write_number(sheet, row, lxw_col_t(i + 2), counts[i], count);
        ++row;
    };
    if (everyMs > 0) {
        r.forEachMoment(everyMs, put);
    } else if (r.values() > 0) {
        put(0, 0, r.first());
        r.forEachRow(put);
    }
    const lxw_row_t last = row - 1;

    if (last > header && !species.empty()) {
        // A line that others run along is drawn wider, as in the chart window.
        ChartModel lines;
        lines.rebuild(f);
        lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT);
        for (size_t i = 0; i < species.size(); ++i) {
            lxw_chart_series* s = chart_add_series(chart, nullptr, nullptr);
            const lxw_col_t column = lxw_col_t(i + 2);
            chart_series_set_categories(s, sheetOf, header + 1, 1, last, 1);
            chart_series_set_values(s, sheetOf, header + 1, column, last, column);
            chart_series_set_name_range(s, sheetOf, header, column);
            lxw_chart_line line{};
            line.color = ColourOf(ReadableOn(species[i].colour, ChartModel::kPlot));
            const int covered = i < lines.lines().size() ? lines.lines()[i].covered : 0;
            line.width = float(2.25 * (1 + 1.5 * covered));
            line.dash_type = DashOf(species[i].line);
            chart_series_set_line(s, &line);
        }
        chart_title_set_name(chart, ReactionTitle(code).c_str());
        const std::string x = translate("shell::Workbook", "Temps (s)");
        const std::string y = translate("shell::Chart", ChartModel::kAxisY);
        chart_axis_set_name(chart->x_axis, x.c_str());
        chart_axis_set_name(chart->y_axis, y.c_str());
        chart_axis_set_min(chart->x_axis, 0);
        chart_axis_set_min(chart->y_axis, 0);
        chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
        // As wide as the table, above it (a chart is 480 by 288 pixels at scale 1).
        lxw_chart_options place{};
        place.x_scale = tableWidth / 480;
        place.y_scale = kChartHeight / 288;
        worksheet_insert_chart_opt(sheet, kChartRow, 0, chart, &place);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

std::string WorkbookBytes(const Reaccions& f, const DateTime& when, uint32_t everyMs) {
    // The library writes a file of its own: it goes to a new folder only
    // this user can enter, and the bytes are taken from there.
    const tk::PrivateFolder own = tk::privateFolder();
    QTemporaryDir scratch(
        QDir(own.path.isEmpty() ? QDir::tempPath() : own.path).filePath("llibre-XXXXXX"));
    if (!scratch.isValid()) return {};
    const QString path = scratch.filePath("dades.xlsx");
    // The library prints its numbers with the C library, which follows the
    // desktop's locale: under Catalan settings "0,1" would be no number at
    // all. This thread writes them with a point while the book is made.
    const locale_t point = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    if (!point) return {};
    const locale_t before = uselocale(point);
    const bool written = Write(f, when, path.toStdString(), scratch.path().toStdString(), everyMs);
    uselocale(before);
    freelocale(point);
    if (!written) return {};
    QByteArray bytes;
    if (!tk::readRegularFile(path, bytes, 256LL << 20)) return {};
    return bytes.toStdString();
}

bool SaveWorkbook(const Reaccions& f, const std::string& path, const DateTime& when,
                  uint32_t everyMs) {
    return SaveBytes(path, WorkbookBytes(f, when, everyMs));
}

}  // namespace shell
