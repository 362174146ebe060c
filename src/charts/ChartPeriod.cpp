// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartPeriod.h"

#include "charts/ChartStatistics.h"

namespace evidor {

int chartPeriodIndex(int kind, int monthIndex)
{
    return kind == KindMonthPrice ? 0 : monthIndex;
}

} // namespace evidor
