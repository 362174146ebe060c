#include "Command.h"

#include "platform/Hive.h"
#include "platform/StreamPrompts.h"
#include "settings/MeterSettings.h"
#include "settings/OperatingOptions.h"
#include "tariff/Explain.h"

#include <cstdio>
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

std::string causeText(const Cause& c)
{
    char day[16];
    std::snprintf(day, sizeof day, "%02d.%02d.%04d", c.day.day, c.day.month, c.day.year);
    const std::string seconds = std::to_string(c.seconds < 0 ? -c.seconds : c.seconds);
    switch (c.kind) {
    case Cause::Kind::LoginCorrection:
        return "login correction Zdrzanie " + seconds + " s " +
               (c.seconds < 0 ? "removed from" : "added to") + " the duration";
    case Cause::Kind::HolidayMissing:
        return std::string(day) + " taken as a holiday (missing from sviatky.dat)";
    case Cause::Kind::HolidayExtra:
        return std::string(day) + " taken as a working day (extra in sviatky.dat)";
    case Cause::Kind::OtherTariff:
        return "billed under the tariff " + c.tariff;
    case Cause::Kind::WeekendAsWorkingDays:
        return "Saturday and Sunday billed as working days";
    case Cause::Kind::WeekendByStartDay:
        return "the whole connection billed by the day it began on";
    case Cause::Kind::ClockShift:
        return std::string("start taken 1 hour ") + (c.seconds < 0 ? "earlier" : "later") +
               " (a clock not changed for summer or winter time)";
    }
    return {};
}

// The line under a listed mismatch; the explainer reads the files once, at the first mismatch.
std::string explanationLine(const CliOptions& o, const ConnectionLog& log, std::int32_t k,
                            const RegionalSettings& rs, std::ostream& err,
                            std::unique_ptr<MismatchExplainer>& explainer)
{
    if (!explainer)
        explainer = std::make_unique<MismatchExplainer>(o.dir, *o.tariff, zdrzanieOf(o, err), rs);
    const auto e = explainer->explainRecord(log, k, rs);
    std::string line = "\tcauses: ";
    if (!e || e->causes.empty())
        return line + "none reproduces the logged values\n";
    for (std::size_t i = 0; i < e->causes.size(); ++i)
        line += (i ? "; " : "") + causeText(e->causes[i]);
    return line + '\n';
}

int validate(CliRun& run)
{
    const CliOptions& o = run.options;
    const PeriodResult period = periodOf(run);
    std::string lines;
    std::unique_ptr<MismatchExplainer> explainer;
    const bool priced =
        runPass(run, period, noStatistics(), [&](std::int32_t row, std::int32_t k, const WalkResult& w) {
            const TConnectionRecord& rec = run.log.Records[static_cast<std::size_t>(k)];
            lines += std::to_string(row) + '\t' + std::to_string(k + 1) + '\t' +
                     std::to_string(rec.Impulses) + '\t' + std::to_string(rec.Price) + '\t' +
                     std::to_string(w.impulses) + '\t' + std::to_string(w.total) + '\n';
            if (o.explain)
                lines += explanationLine(o, run.log, k, run.rs, run.err, explainer);
        });
    // Without its tariff or holidays the pass compares against one impulse a connection: its
    // list would be noise, and a script must not take it for a verdict.
    if (!priced)
        return 2;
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
