#pragma once
// "Desa les dades…" as a workbook (.xlsx) for LibreOffice and Excel: the
// reaction and the date, a native chart of the amounts against time, and
// under it a table of typed numbers (step, time in seconds, the amount of
// every species from the run start), set up to print on A4: the chart whole
// on the first page, the table as wide as the page, its header on every page.
#include <QtGlobal>
#include <string>

#include "shell/Chart.h"

namespace shell {

// The workbook's bytes, or none if it could not be made; everyMs as for
// SaveData.
std::string WorkbookBytes(const Reaccions& f, const DateTime& when, uint32_t everyMs = 0);

// Writes it to path whole or not at all, as SaveBytes does (and says so when
// it fails).
bool SaveWorkbook(const Reaccions& f, const std::string& path, const DateTime& when,
                  uint32_t everyMs = 0);

// Where the table lies, under the chart: the header row; the first data row
// (the run start) follows it.
constexpr int kWorkbookHeaderRow = 23;
// The sheet's name as written (translated where it is used).
constexpr const char* kWorkbookSheet = QT_TRANSLATE_NOOP("shell::Workbook", "Dades");

}  // namespace shell
