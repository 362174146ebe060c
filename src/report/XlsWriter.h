// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/GridTable.h"

#include <string>
#include <string_view>

namespace evidor {

/// Rows of one worksheet of the format (BIFF8): the header row and 65 535 data rows.
inline constexpr int kXlsSheetRows = 65536;

struct XlsWorkbook
{
    std::string bytes; ///< the whole .xls file
    int sheets = 1;    ///< more than one when the grid has more rows than a worksheet holds
};

/// The grid as an Excel workbook: BIFF8 in a compound file. The first worksheet holds the grid's
/// cells from A1 on, one text cell per grid cell (the header row bold). A grid longer than a
/// worksheet goes on in further worksheets, each starting with the header row, so nothing is
/// dropped: sheet k holds data rows (k-1)*65535+1 .. k*65535.
XlsWorkbook xlsWorkbook(const GridTable& table);

/// The compound file (version 3, 512-byte sectors) holding one stream named "Workbook".
std::string compoundFile(std::string_view workbookStream);

} // namespace evidor
