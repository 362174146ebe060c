// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeriodTable.h"

#include "stats/Period.h"

namespace evidor {

GridTable periodTable(const ConnectionLog& log, std::int32_t rows, const RegionalSettings& rs,
                      std::vector<std::string> titles)
{
    if (titles.empty())
        titles.assign(kGridTitles.begin(), kGridTitles.end());
    GridTable t;
    t.columns = static_cast<int>(kGridTitles.size());
    t.rows = 1 + std::max(rows, 1);
    t.widths.assign(kGridWidths.begin(), kGridWidths.end());
    t.cell = [&log, rows, rs, titles = std::move(titles)](int row, int column) -> std::string {
        if (row == 0)
            return titles[static_cast<std::size_t>(column)];
        if (row > rows)
            return {}; // the empty period's one row
        return gridCell(log, recordOfRow(log, row), column, rs);
    };
    return t;
}

} // namespace evidor
