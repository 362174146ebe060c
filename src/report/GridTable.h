// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
};

/// Writes bytes as they are produced; false stops the writer (the sink failed or was cancelled).
using ByteSink = std::function<bool(std::string_view bytes)>;

} // namespace evidor
