// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/MismatchTable.h"

#include "platform/Texts.h"
#include "stats/Period.h"

namespace evidor {

const std::vector<const char*> kMismatchTitles = {EVIDOR_TR("Evidor", "Dátum a čas"),
                                                  EVIDOR_TR("Evidor", "Dĺžka"),
                                                  EVIDOR_TR("Evidor", "Zapísané impulzy"),
                                                  EVIDOR_TR("Evidor", "Zapísaná cena"),
                                                  EVIDOR_TR("Evidor", "Vypočítané impulzy"),
                                                  EVIDOR_TR("Evidor", "Vypočítaná cena"),
                                                  EVIDOR_TR("Evidor", "Rozdiel"),
                                                  EVIDOR_TR("Evidor", "Príčiny")};

GridTable mismatchTable(const ConnectionLog& log, const std::vector<BilledMismatch>& mismatches,
                        const RegionalSettings& rs)
{
    GridTable t;
    t.columns = static_cast<int>(kMismatchTitles.size());
    t.rows = 1 + static_cast<int>(mismatches.size());
    t.widths = {kGridWidths[0], kGridWidths[2], 70, 80, 70, 80, 70, 400};
    t.cell = [&log, &mismatches, rs](int row, int column) -> std::string {
        if (row == 0)
            return tx(kMismatchTitles[static_cast<std::size_t>(column)]);
        const BilledMismatch& m = mismatches[static_cast<std::size_t>(row - 1)];
        switch (column) {
        case 0:
            return gridCell(log, m.record, 0, rs);
        case 1:
            return gridCell(log, m.record, 2, rs);
        case 2:
            return std::to_string(m.logged.impulses);
        case 3:
            return crownsText(m.logged.total, rs);
        case 4:
            return std::to_string(m.computed.impulses);
        case 5:
            return crownsText(m.computed.total, rs);
        case 6:
            return crownsText(m.difference(), rs, true);
        default:
            return causesLabel(m.causes);
        }
    };
    return t;
}

} // namespace evidor
