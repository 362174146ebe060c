// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/GridTable.h"

#include <string>

namespace evidor {

/// The grid as CSV that a spreadsheet in the Slovak locale opens without an import dialog:
/// UTF-8 with a byte-order mark (so the letters are read as UTF-8), ";" between cells (the
/// locale's list separator: "," is its decimal comma), CR LF after every row. A cell holding
/// ";", a quote or a line break is quoted, quotes doubled. A cell that a spreadsheet would run as
/// a formula (starting with "=", "+", "-" or "@" and not a number) is preceded by "'" so a
/// provider's name in the log can never run as a formula. The table's context, if any, comes first,
/// a label and its value a row, then an empty row.
std::string csvDocument(const GridTable& table);

} // namespace evidor
