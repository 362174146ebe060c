// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"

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

struct Mismatch
{
    std::int32_t row, record, loggedImpulses, loggedPrice;
    std::int64_t computedImpulses, computedPrice;
    std::vector<Cause> causes; ///< with --explain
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
        lines += "\tcauses: " + causesText(m.causes) + '\n';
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
            for (const Cause& c : m.causes)
                json.value(causeText(c));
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
    StreamPrompts prompts(run.err);
    const BillingPeriod billing{o.dir, tariffOf(o, run.err), o.explain ? zdrzanieOf(o, run.err) : 0, &run.log,
                                period.rows};
    const TariffInUseCheck check = checkTariffInUse(billing, run.rs, prompts, o.explain);
    std::vector<Mismatch> mismatches;
    for (const BilledMismatch& m : check.mismatches)
        mismatches.push_back(
            {m.row, run.log.recordNumber(m.record) + 1, static_cast<std::int32_t>(m.logged.impulses),
             static_cast<std::int32_t>(m.logged.total), m.computed.impulses, m.computed.total, m.causes});
    // Without its tariff or holidays the pass compares against one impulse a connection: its
    // list would be noise, and a script must not take it for a verdict.
    if (!check.priced)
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
            .options = {"--explain", "--zdrzanie", "--format", "--period-start", "--as-of"},
            .check = checkTextOrJson,
            .run = validate};
}

} // namespace evidor
