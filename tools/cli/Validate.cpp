#include "Command.h"

#include "platform/Hive.h"
#include "platform/StreamPrompts.h"
#include "settings/MeterSettings.h"
#include "settings/OperatingOptions.h"
#include "tariff/BillingCheck.h"

#include <memory>

namespace evidor {

namespace {

// The login correction is the meter's, unless the command line names one.
std::int32_t zdrzanieOf(const CliOptions& o, std::ostream& err)
{
    if (o.zdrzanie)
        return *o.zdrzanie;
    StreamPrompts prompts(err);
    const std::unique_ptr<IHive> hive = openUserHive(prompts);
    return clampZdrzanie(readZdrzanie(*hive, prompts));
}

int validate(CliRun& run)
{
    const CliOptions& o = run.options;
    const PeriodResult period = periodOf(run);
    StreamPrompts prompts(run.err);
    const BillingPeriod billing{o.dir, tariffOf(o, run.err), o.explain ? zdrzanieOf(o, run.err) : 0, &run.log,
                                period.rows};
    const TariffInUseCheck check = checkTariffInUse(billing, run.rs, prompts, o.explain);
    // Without its tariff or holidays the pass compares against one impulse a connection: its
    // list would be noise, and a script must not take it for a verdict.
    if (!check.priced)
        return 2;
    std::string lines;
    for (const BilledMismatch& m : check.mismatches) {
        lines += std::to_string(m.row) + '\t' + std::to_string(m.record + 1) + '\t' +
                 std::to_string(m.logged.impulses) + '\t' + std::to_string(m.logged.total) + '\t' +
                 std::to_string(m.computed.impulses) + '\t' + std::to_string(m.computed.total) + '\n';
        if (o.explain)
            lines += "\tcauses: " + causesText(m.causes) + '\n';
    }
    run.out << lines;
    return lines.empty() ? 0 : 1;
}

} // namespace

Command validateCommand()
{
    return {.name = "validate",
            .help = "recomputes every connection of the period from the tariff and the holidays and\n"
                    "lists those the meter billed differently, one line each: grid row, log record\n"
                    "number, logged impulses, logged price, computed impulses, computed price (prices\n"
                    "in hundredths of a crown), tab-separated; what the tariff or holiday files lack\n"
                    "goes to standard error; with --explain each listed connection gets one more\n"
                    "line, a tab and \"causes: \", naming every usual cause that, alone, gives exactly\n"
                    "the logged impulses and price, separated by \"; \" (\"none reproduces the logged\n"
                    "values\" when none does): the login correction Zdrzanie added or removed, a day\n"
                    "taken as a holiday or as a working day, another tariff file of the directory, the\n"
                    "weekend rule (Saturdays and Sundays as working days, or the whole connection by\n"
                    "the day it began on), the start an hour later or earlier",
            .needs = NeedsLog | NeedsTariff,
            .options = {"--explain", "--zdrzanie"},
            .run = validate};
}

} // namespace evidor
