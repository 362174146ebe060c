#include "Command.h"

#include "Json.h"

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

// The causes of a listed mismatch; the explainer reads the files once, at the first mismatch.
std::vector<std::string> causesOf(const CliOptions& o, const ConnectionLog& log, std::int32_t k,
                                  const RegionalSettings& rs, std::ostream& err,
                                  std::unique_ptr<MismatchExplainer>& explainer)
{
    if (!explainer)
        explainer = std::make_unique<MismatchExplainer>(o.dir, *o.tariff, zdrzanieOf(o, err), rs);
    const auto e = explainer->explainRecord(log, k, rs);
    std::vector<std::string> causes;
    if (e)
        for (const Cause& c : e->causes)
            causes.push_back(causeText(c));
    return causes;
}

struct Mismatch
{
    std::int32_t row, record, loggedImpulses, loggedPrice;
    std::int64_t computedImpulses, computedPrice;
    std::vector<std::string> causes; ///< with --explain
};

void printText(const CliOptions& o, const std::vector<Mismatch>& mismatches, std::ostream& out)
{
    std::string lines;
    for (const Mismatch& m : mismatches) {
        lines += std::to_string(m.row) + '\t' + std::to_string(m.record) + '\t' +
                 std::to_string(m.loggedImpulses) + '\t' + std::to_string(m.loggedPrice) + '\t' +
                 std::to_string(m.computedImpulses) + '\t' + std::to_string(m.computedPrice) + '\n';
        if (!o.explain)
            continue;
        lines += "\tcauses: ";
        if (m.causes.empty())
            lines += "none reproduces the logged values";
        for (std::size_t i = 0; i < m.causes.size(); ++i)
            lines += (i ? "; " : "") + m.causes[i];
        lines += '\n';
    }
    out << lines;
}

void printJson(const CliOptions& o, const std::vector<Mismatch>& mismatches, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject().key("mismatches").beginArray();
    for (const Mismatch& m : mismatches) {
        json.beginObject().member("row", m.row).member("record", m.record);
        json.member("loggedImpulses", m.loggedImpulses).member("loggedPrice", m.loggedPrice);
        json.member("computedImpulses", m.computedImpulses).member("computedPrice", m.computedPrice);
        if (o.explain) {
            json.key("causes").beginArray();
            for (const std::string& c : m.causes)
                json.value(c);
            json.endArray();
        }
        json.endObject();
    }
    json.endArray().endObject();
}

int validate(CliRun& run)
{
    const CliOptions& o = run.options;
    const PeriodResult period = periodOf(run);
    std::vector<Mismatch> mismatches;
    std::unique_ptr<MismatchExplainer> explainer;
    const bool priced =
        runPass(run, period, noStatistics(), [&](std::int32_t row, std::int32_t k, const WalkResult& w) {
            const TConnectionRecord& rec = run.log.Records[static_cast<std::size_t>(k)];
            mismatches.push_back(
                {row, run.log.recordNumber(k) + 1, rec.Impulses, rec.Price, w.impulses, w.total, {}});
            if (o.explain)
                mismatches.back().causes = causesOf(o, run.log, k, run.rs, run.err, explainer);
        });
    // Without its tariff or holidays the pass compares against one impulse a connection: its
    // list would be noise, and a script must not take it for a verdict.
    if (!priced)
        return 2;
    if (o.json())
        printJson(o, mismatches, run.out);
    else
        printText(o, mismatches, run.out);
    return mismatches.empty() ? 0 : 1;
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
            .jsonHelp = "an object whose \"mismatches\" is a list of objects, one per listed\n"
                        "connection: \"row\", \"record\", \"loggedImpulses\", \"loggedPrice\",\n"
                        "\"computedImpulses\", \"computedPrice\", and with --explain \"causes\", a list\n"
                        "of texts (empty when none reproduces the logged values)",
            .needs = NeedsLog | NeedsTariff,
            .options = {"--explain", "--zdrzanie", "--format"},
            .check = checkTextOrJson,
            .run = validate};
}

} // namespace evidor
