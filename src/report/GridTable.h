// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace evidor {

/// The grid as shown, for the writers: cell texts (UTF-8) produced on demand, so a year of
/// connections is written without holding every cell. Row 0 is the header row.
struct GridTable
{
    int rows = 0; ///< including the header row
    int columns = 0;
    std::function<std::string(int row, int column)> cell;
    /// Relative column widths (the form's widths in pixels); empty means equal widths.
    std::vector<int> widths;
    /// The document's title (HTML); empty for the print title "Linkora - evidor".
    std::string title;
    /// Label and value lines the CSV and HTML write above the table, so a saved table says what
    /// it covers.
    std::vector<std::array<std::string, 2>> context;
    /// A column whose texts wrap in HTML (the headers then wrap too), so the table fits the width
    /// of a page; -1: no text wraps.
    int wrapColumn = -1;
};

/// Writes bytes as they are produced; false stops the writer (the sink failed or was cancelled).
using ByteSink = std::function<bool(std::string_view bytes)>;

} // namespace evidor
