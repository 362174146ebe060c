// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TotalsLines.h"

#include "platform/Texts.h"
#include "stats/PeriodBounds.h"

namespace evidor {

const std::array<const char*, kTotalsLineCount> kTotalsTitles = {
    EVIDOR_TR("Evidor", "Zúčtovacie obdobie :"),     EVIDOR_TR("Evidor", "Celkový čas :"),
    EVIDOR_TR("Evidor", "Celkový počet impulzov :"), EVIDOR_TR("Evidor", "Celková suma :"),
    EVIDOR_TR("Evidor", "Celkovo prijaté :"),        EVIDOR_TR("Evidor", "Celkovo odoslané :"),
    EVIDOR_TR("Evidor", "Priemerná rýchlosť :"),
};

std::array<std::string, kTotalsLineCount> totalsTexts(int monthIndex, int year, const PeriodLabels& labels,
                                                      int billingDay)
{
    return {periodLabel(monthIndex, year, billingDay),
            labels.lCelkovyCas,
            labels.Impulzy,
            labels.CelkovaSuma,
            labels.CelkovoPrijate,
            labels.CelkovoOdoslane,
            labels.PriemRychlost};
}

} // namespace evidor
