// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/GridTable.h"

#include <string>

namespace evidor {

/// Rows of one table of a Word export. Word processors lay a table out as a whole: LibreOffice's
/// opening time grows with the square of a table's rows (a year of connections in one table did
/// not open in 15 minutes); tables of this many rows open in a time that grows with their number
/// (bench/word-open).
inline constexpr int kRtfRowsPerTable = 200;

/// The grid as a Word document: RTF holding a row per grid row (the header row bold) and a column
/// per grid column, every cell with single borders, on A4 landscape. The rows go into tables of
/// kRtfRowsPerTable rows one under another, a one-point paragraph apart, so they read as one. Word and
/// LibreOffice open it under a .doc name. The bytes are 7-bit ASCII; Slovak letters are Unicode
/// escapes with their Windows-1250 byte as the fallback.
std::string rtfDocument(const GridTable& table);

} // namespace evidor
