#include "TotalsLines.h"

namespace evidor {

const std::array<const char*, kTotalsLineCount> kTotalsTitles = {
    "Zúčtovacie obdobie :", "Celkový čas :",      "Celkový počet impulzov :", "Celková suma :",
    "Celkovo prijaté :",    "Celkovo odoslané :", "Priemerná rýchlosť :",
};

std::array<std::string, kTotalsLineCount> totalsTexts(int monthIndex, int year, const PeriodLabels& labels)
{
    return {periodLabel(monthIndex, year), labels.lCelkovyCas,     labels.Impulzy,      labels.CelkovaSuma,
            labels.CelkovoPrijate,         labels.CelkovoOdoslane, labels.PriemRychlost};
}

} // namespace evidor
