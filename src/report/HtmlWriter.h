// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/GridTable.h"

#include <string>

namespace evidor {

/// Background of the header cells: the system's border colour of the classic Windows scheme
/// (the window frame and the grid's fixed cells). A constant, so the window and evidor-cli write
/// the same bytes on every desktop.
inline constexpr const char* kHtmlHeaderColour = "#D4D0C8";

/// The grid as an HTML page, UTF-8 declared, titled as the printout ("Linkora - evidor" in the
/// language shown) unless the table names its own title, then also shown as a heading with the
/// table's context below it: one table 100 % wide with single borders, a row per grid row, the
/// header cells bold on kHtmlHeaderColour, no line wrapping in any cell but the table's wrapping
/// column (the page then asks for A4 portrait).
std::string htmlDocument(const GridTable& table);

} // namespace evidor
