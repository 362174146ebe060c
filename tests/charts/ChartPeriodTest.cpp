// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartPeriod.h"

#include "charts/ChartStatistics.h"

#include <gtest/gtest.h>

using namespace evidor;

TEST(ChartPeriodTest, MonthChartCoversTheWholeYearOtherKindsTheChosenPeriod)
{
    struct Case
    {
        int kind;
        int monthIndex;
        int expected;
    };
    const Case cases[] = {
        {KindDayProfile, 5, 5},      {KindWeekdayTime, 12, 12}, {KindWeekdayPrice, 1, 1},
        {KindWeekdayImpulses, 0, 0}, {KindDayProfile, 0, 0},    {KindMonthPrice, 5, 0},
        {KindMonthPrice, 12, 0},     {KindMonthPrice, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chartPeriodIndex(c.kind, c.monthIndex), c.expected) << c.kind << " " << c.monthIndex;
}
