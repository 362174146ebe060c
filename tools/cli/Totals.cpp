#include "Command.h"

#include "stats/TotalsLines.h"

namespace evidor {

namespace {

int totals(CliRun& run)
{
    const PeriodResult period = periodOf(run);
    const auto texts = totalsTexts(run.options.month, run.options.year, period.labels);
    for (std::size_t i = 0; i < texts.size(); ++i)
        run.out << kTotalsTitles[i] << '\t' << texts[i] << '\n';
    return 0;
}

} // namespace

Command totalsCommand()
{
    return {.name = "totals", .help = "the period's totals, one \"label<TAB>text\" line each", .run = totals};
}

} // namespace evidor
