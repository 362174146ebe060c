// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AtomicFile.h"
#include "report/GridTable.h"

#include <optional>
#include <string>

namespace evidor {

enum class ExportFormat
{
    Doc,
    Xls,
    Html,
    Csv
};

/// What an export wrote, or why it wrote nothing.
struct ExportOutcome
{
    std::optional<WriteError> error; ///< the old file, if any, is then as it was
    int sheets = 1;                  ///< worksheets of an .xls
};

/// The file's bytes in the format.
std::string exportBytes(ExportFormat format, const GridTable& table, int* sheets = nullptr);

/// Writes the grid to `path` in the format: to a temporary file first, so an existing file is
/// replaced only by a complete new one and stays as it was when the export fails.
ExportOutcome exportGrid(ExportFormat format, const GridTable& table, const std::string& path);

/// The message that says a workbook went on in further worksheets, empty for one worksheet.
std::string sheetsMessage(int sheets);

/// The message of an export that failed: names the file and the reason.
std::string exportErrorMessage(const std::string& path, const WriteError& error);

} // namespace evidor
