// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/TotalsLines.h"

#include <gtest/gtest.h>

using namespace evidor;

// Titles are looked up by the line constants, so these constants must stay in the panel's order.
TEST(TotalsLinesTest, TitlesAndTextsInPanelOrder)
{
    EXPECT_EQ(std::string(kTotalsTitles[LineObdobie]), "Zúčtovacie obdobie :");
    EXPECT_EQ(std::string(kTotalsTitles[LineCelkovyCas]), "Celkový čas :");
    EXPECT_EQ(std::string(kTotalsTitles[LineImpulzy]), "Celkový počet impulzov :");
    EXPECT_EQ(std::string(kTotalsTitles[LineCelkovaSuma]), "Celková suma :");
    EXPECT_EQ(std::string(kTotalsTitles[LineCelkovoPrijate]), "Celkovo prijaté :");
    EXPECT_EQ(std::string(kTotalsTitles[LineCelkovoOdoslane]), "Celkovo odoslané :");
    EXPECT_EQ(std::string(kTotalsTitles[LinePriemRychlost]), "Priemerná rýchlosť :");

    // The six labels fill every line after the first, in this order; totalsTexts supplies only the
    // period text itself.
    const PeriodLabels labels{"01:10:00", "16", "31,50 Sk", "2,00 MB", "1,00 kB", "20 800 bps"};
    const std::array<std::string, kTotalsLineCount> month = {"Máj  2000", "01:10:00", "16",        "31,50 Sk",
                                                             "2,00 MB",   "1,00 kB",  "20 800 bps"};
    EXPECT_EQ(totalsTexts(5, 2000, labels), month);
    // Month 0 selects the whole-year wording for the period line instead of a month name.
    EXPECT_EQ(totalsTexts(0, 2001, labels)[LineObdobie], "Celý rok 2001");
}
