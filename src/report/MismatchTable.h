// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"
#include "report/GridTable.h"
#include "stats/ConnectionLog.h"
#include "tariff/BillingCheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace evidor {

/// Column titles of the table of mismatches, marked for translation (tx gives them in the
/// language shown).
extern const std::vector<const char*> kMismatchTitles;

/// How the table writes its figures.
enum class MismatchCells
{
    Shown,  ///< as the window shows them: grouped thousands, prices with "Sk"
    Numbers ///< as a spreadsheet sums them: no grouping, prices bare with the unit in the title
};

/// The mismatches of a check as the window lists them and the export writes them: the header
/// row, then one row per mismatch (date and time, duration, logged impulses and price, computed
/// impulses and price, what the meter billed above the tariff, the causes). `log` and
/// `mismatches` must outlive the table.
GridTable mismatchTable(const ConnectionLog& log, const std::vector<BilledMismatch>& mismatches,
                        const RegionalSettings& rs, MismatchCells cells = MismatchCells::Shown);

/// The same table as a saved document: titled by the check and the period, with the period, the
/// tariff and the summary above the rows, the causes wrapping so a page holds every column.
/// Without a tariff in use (`tariff` empty) there is nothing to save and no table is made.
GridTable mismatchDocument(const ConnectionLog& log, const TariffInUseCheck& check, const std::string& period,
                           const std::string& tariff, const RegionalSettings& rs, MismatchCells cells);

} // namespace evidor
