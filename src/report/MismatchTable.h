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

/// The mismatches of a check as the window lists them and the export writes them: the header
/// row, then one row per mismatch (date and time, duration, logged impulses and price, computed
/// impulses and price, the difference, the causes). `log` and `mismatches` must outlive the table.
GridTable mismatchTable(const ConnectionLog& log, const std::vector<BilledMismatch>& mismatches,
                        const RegionalSettings& rs);

} // namespace evidor
