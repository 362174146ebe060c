#pragma once

#include "platform/Regional.h"
#include "report/GridTable.h"
#include "stats/ConnectionLog.h"

namespace evidor {

/// The period's grid as the main window shows it, for the writers: the header row, then the
/// `rows` rows listed by ShowPeriod (one empty row when there are none), with the form's column
/// widths. `log` must outlive the table and keep its row-to-record map.
GridTable periodTable(const ConnectionLog& log, std::int32_t rows, const RegionalSettings& rs);

} // namespace evidor
