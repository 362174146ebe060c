#include "ChartPeriod.h"

#include "charts/ChartStatistics.h"

namespace evidor {

int chartPeriodIndex(int kind, int monthIndex)
{
    return kind == KindMonthPrice ? 0 : monthIndex;
}

} // namespace evidor
