#include "Command.h"

#include "charts/ChartStatistics.h"
#include "platform/StreamPrompts.h"
#include "tariff/BillingCheck.h"

#include <cmath>

namespace evidor {

namespace {

void printStatistics(const ChartStatistics& s, std::ostream& out)
{
    for (int h = 0; h < ChartStatistics::kHourSlots; ++h)
        out << h << '\t' << s.hourSlot(h) << '\n';
    for (int w = 1; w <= 7; ++w)
        out << w << '\t' << s.weekdayTime(w) << '\t' << s.weekdayPrice(w) << '\t' << s.weekdayImpulses(w)
            << '\n';
    for (int m = 1; m <= 12; ++m)
        out << m << '\t' << s.monthPrice(m) << '\n';
}

// The statistics and, per band of the tariff, the paid impulse time that went unused.
int statsWithRounding(CliRun& run, const PeriodResult& period, ChartStatistics& s)
{
    const CliOptions& o = run.options;
    std::ostream& out = run.out;
    StreamPrompts prompts(run.err);
    const TariffInUseCheck check =
        checkTariffInUse({o.dir, tariffOf(o, run.err), 0, &run.log, period.rows}, run.rs, prompts, false, s);
    printStatistics(s, out);
    for (const RoundingRow& r : check.rounding)
        out << "rounding\t" << r.band << '\t' << r.times << '\t' << r.loss.seconds << '\t'
            << std::llround(r.loss.price) << '\n';
    const bool priced = check.priced;
    return priced ? 0 : 2;
}

int stats(CliRun& run)
{
    const PeriodResult period = periodOf(run);
    ChartStatistics s;
    if (run.options.rounding)
        return statsWithRounding(run, period, s);
    const bool priced = runPass(run, period, s);
    printStatistics(s, run.out);
    return priced ? 0 : 2;
}

} // namespace

Command statsCommand()
{
    return {.name = "stats",
            .help = "the chart statistics of the period as the charts window gathers them, without\n"
                    "validating, tab-separated:\n"
                    "  25 lines \"slot<TAB>seconds\": connection time per hour of the day, slots 0..24\n"
                    "  (slot h is h:00:00 to h:59:59; slot 24 stays 0)\n"
                    "  7 lines \"weekday<TAB>seconds<TAB>price<TAB>impulses\", weekdays 1..7 with\n"
                    "  1 = Sunday: the time spent on that day, the price and the number of the\n"
                    "  impulses that began on it\n"
                    "  12 lines \"month<TAB>price\", months 1..12: the price of the impulses that began\n"
                    "  in that month (all 0 but the chosen month's unless --month 0)\n"
                    "prices in hundredths of a crown, as the statistics keep them (the charts show\n"
                    "crowns); what the tariff or holiday files lack goes to standard error\n"
                    "with --rounding, one more line per band of the tariff: \"rounding\", the band's\n"
                    "position in the tariff file, its times (\"weekend\" for the weekend band, \"other\"\n"
                    "for values no band of the tariff gave), the seconds of paid impulse time that\n"
                    "went unused (from each connection's end to the end of its last impulse) and\n"
                    "their price in hundredths of a crown, tab-separated",
            .needs = NeedsLog | NeedsTariff,
            .options = {"--rounding"},
            .run = stats};
}

} // namespace evidor
