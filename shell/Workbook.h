#pragma once
// "Desa les dades…" as a workbook (.xlsx) for LibreOffice and Excel: the
// reaction and the date above a table of typed numbers (step, time in
// seconds, the amount of every species from the run start) and a native
// chart of the amounts against time.
#include <QtGlobal>
#include <string>

#include "shell/Chart.h"

namespace shell {

// The workbook's bytes, or none if it could not be made.
std::string WorkbookBytes(const Reaccions& f, const DateTime& when);

// Writes it to path whole or not at all, as SaveBytes does (and says so when
// it fails).
bool SaveWorkbook(const Reaccions& f, const std::string& path, const DateTime& when);

// Where the table lies: the header row, and the first data row (the run start).
constexpr int kWorkbookHeaderRow = 3;
// The sheet's name as written (translated where it is used).
constexpr const char* kWorkbookSheet = QT_TRANSLATE_NOOP("shell::Workbook", "Dades");

}  // namespace shell
