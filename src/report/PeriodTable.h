// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"
#include "report/GridTable.h"
#include "stats/ConnectionLog.h"

#include <string>
#include <vector>

namespace evidor {

/// The period's grid as the main window shows it, for the writers: the header row, then the
/// `rows` rows listed by ShowPeriod (one empty row when there are none), with the form's column
/// widths. `log` must outlive the table and keep its row-to-record map. `titles` are the
/// column titles in the language shown (empty: the Slovak ones).
GridTable periodTable(const ConnectionLog& log, std::int32_t rows, const RegionalSettings& rs,
                      std::vector<std::string> titles = {});

} // namespace evidor
