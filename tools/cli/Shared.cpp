// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "platform/Hive.h"
#include "platform/OwnSettings.h"
#include "platform/StreamPrompts.h"
#include "settings/MeterSettings.h"
#include "tariff/PeriodHost.h"

#ifdef EVIDOR_CLI_CHARTS
#include "draw/Translation.h"
#include "platform/Language.h"
#endif

#include <memory>

namespace evidor {

std::vector<std::string> personTitles()
{
#ifdef EVIDOR_CLI_CHARTS
    useLanguage(systemLanguage());
    return gridTitles();
#else
    return {};
#endif
}

PeriodResult periodOf(CliRun& run, int month)
{
    StreamPrompts prompts(run.err);
    return ShowPeriod(run.log, static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(run.options.year), run.rs, prompts,
                      static_cast<std::uint16_t>(run.options.billingDay));
}

PeriodResult periodOf(CliRun& run)
{
    return periodOf(run, run.options.month);
}

WallClock nowOf(const CliOptions& o)
{
    return o.asOf ? *o.asOf : localWallClock();
}

void checkTextOrJson(const CliOptions& o)
{
    if (o.format && *o.format != "text" && *o.format != "json")
        throw UsageError{"invalid value '" + *o.format + "' for --format (expected text or json)"};
}

std::string tariffOf(const CliOptions& o, std::ostream& err)
{
    if (o.tariff)
        return *o.tariff;
    StreamPrompts prompts(err);
    const std::unique_ptr<IHive> hive = openUserHive(prompts);
    return readTariffInUse(o.dir, *hive, prompts, ownSettingsPath()).name;
}

bool runPass(CliRun& run, const PeriodResult& period, IStatisticsHooks& hooks,
             ImpulseComputation::MismatchObserver observer)
{
    LogPeriodHost host(run.options.dir, tariffOf(run.options, run.err), run.log, period.rows, false);
    StreamPrompts prompts(run.err);
    ImpulseComputation computation(prompts, hooks);
    computation.setMismatchObserver(std::move(observer));
    const PassSummary summary = computation.RunPeriodPass(host, run.rs);
    return summary.emptyPeriod || !computation.noData();
}

const std::vector<Command>& cliCommands()
{
    static const std::vector<Command> table = {
        rowsCommand(),  totalsCommand(), validateCommand(), compareCommand(),  statsCommand(),
        chartCommand(), exportCommand(), printCommand(),    holidaysCommand(), tariffCommand()};
    return table;
}

} // namespace evidor
