// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/MismatchTable.h"

#include "platform/Texts.h"
#include "stats/Period.h"

namespace evidor {

const std::vector<const char*> kMismatchTitles = {
    EVIDOR_TR("Evidor", "Dátum a čas"),        EVIDOR_TR("Evidor", "Dĺžka"),
    EVIDOR_TR("Evidor", "Zapísané impulzy"),   EVIDOR_TR("Evidor", "Zapísaná cena"),
    EVIDOR_TR("Evidor", "Vypočítané impulzy"), EVIDOR_TR("Evidor", "Vypočítaná cena"),
    EVIDOR_TR("Evidor", "Účtované navyše"),    EVIDOR_TR("Evidor", "Príčiny")};

namespace {

// The price columns' titles where their cells are bare numbers.
const std::vector<const char*> kNumberTitles = {EVIDOR_TR("Evidor", "Zapísaná cena (Sk)"),
                                                EVIDOR_TR("Evidor", "Vypočítaná cena (Sk)"),
                                                EVIDOR_TR("Evidor", "Účtované navyše (Sk)")};

// Crowns a spreadsheet of the locale reads as a number: its decimal separator, no grouping.
std::string plainCrowns(std::int64_t hundredths, const RegionalSettings& rs)
{
    const std::int64_t a = hundredths < 0 ? -hundredths : hundredths;
    const std::string cents = std::to_string(100 + a % 100).substr(1);
    return (hundredths < 0 ? "-" : "") + std::to_string(a / 100) + rs.decimalSeparator + cents;
}

} // namespace

GridTable mismatchTable(const ConnectionLog& log, const std::vector<BilledMismatch>& mismatches,
                        const RegionalSettings& rs, MismatchCells cells)
{
    GridTable t;
    t.columns = static_cast<int>(kMismatchTitles.size());
    t.rows = 1 + static_cast<int>(mismatches.size());
    t.widths = {kGridWidths[0], kGridWidths[2], 70, 80, 70, 80, 70, 400};
    const bool numbers = cells == MismatchCells::Numbers;
    t.cell = [&log, &mismatches, rs, numbers](int row, int column) -> std::string {
        if (row == 0) {
            if (numbers && (column == 3 || column == 5 || column == 6))
                return tx(kNumberTitles[static_cast<std::size_t>(column == 3 ? 0 : column == 5 ? 1 : 2)]);
            return tx(kMismatchTitles[static_cast<std::size_t>(column)]);
        }
        const BilledMismatch& m = mismatches[static_cast<std::size_t>(row - 1)];
        auto count = [&](std::int64_t n) {
            return numbers ? std::to_string(n) : formatNumber(static_cast<double>(n), 0, rs);
        };
        auto price = [&](std::int64_t h, bool sign) {
            return numbers ? plainCrowns(h, rs) : crownsText(h, rs, sign);
        };
        switch (column) {
        case 0:
            return gridCell(log, m.record, 0, rs);
        case 1:
            return gridCell(log, m.record, 2, rs);
        case 2:
            return count(m.logged.impulses);
        case 3:
            return price(m.logged.total, false);
        case 4:
            return count(m.computed.impulses);
        case 5:
            return price(m.computed.total, false);
        case 6:
            return price(m.difference(), true);
        default:
            return causesLabel(m.causes);
        }
    };
    return t;
}

GridTable mismatchDocument(const ConnectionLog& log, const TariffInUseCheck& check, const std::string& period,
                           const std::string& tariff, const RegionalSettings& rs, MismatchCells cells)
{
    GridTable t = mismatchTable(log, check.mismatches, rs, cells);
    t.title = fillText(tx("Evidor", "Kontrola vyúčtovania - %1"), {period});
    t.wrapColumn = t.columns - 1;
    const bool numbers = cells == MismatchCells::Numbers;
    auto count = [&](std::int64_t n) {
        return numbers ? std::to_string(n) : formatNumber(static_cast<double>(n), 0, rs);
    };
    auto price = [&](std::int64_t h) { return numbers ? plainCrowns(h, rs) : crownsText(h, rs); };
    t.context = {{tx("Evidor", "Obdobie"), period},
                 {tx("Evidor", "Tarifa"), tariff},
                 {tx("Evidor", "Skontrolované spojenia"), count(check.summary.connections)},
                 {tx("Evidor", "Účtované inak"), count(static_cast<std::int64_t>(check.mismatches.size()))},
                 {numbers ? tx("Evidor", "Účtované navyše (Sk)") : tx("Evidor", "Účtované navyše"),
                  price(check.overcharged)},
                 {numbers ? tx("Evidor", "Účtované menej (Sk)") : tx("Evidor", "Účtované menej"),
                  price(check.undercharged)}};
    return t;
}

} // namespace evidor
