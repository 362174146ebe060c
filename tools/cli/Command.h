// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"
#include "stats/ConnectionLog.h"
#include "stats/Period.h"
#include "stats/PeriodBounds.h"
#include "tariff/ImpulseComputation.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace evidor {

/// Everything the command line says, checked against its option table.
struct CliOptions
{
    std::string command;
    std::string dir = ".";
    int month = 0;
    int year = 0;
    bool slovak = false;
    std::optional<std::string> tariff; ///< the last --tariff; the tariff in use once a command needs it
    std::optional<int> kind;
    std::optional<std::string> out;
    std::vector<std::string> tariffs; ///< every --tariff, for compare
    bool explain = false;
    std::optional<int> zdrzanie;
    bool rounding = false;
    std::optional<std::string> format;
    std::optional<std::string> pdf;
    std::optional<std::string> set; ///< tariff --set: the choice to record
    std::optional<int> periodStart; ///< --period-start
    std::optional<WallClock> asOf;  ///< --as-of
    /// The billing day the period runs from: --period-start, else the folder's setting, for the
    /// commands that take it; the calendar (1) for the others.
    int billingDay = kFirstBillingDay;
    std::optional<std::int64_t> limit; ///< the folder's limit per period, hundredths of a crown
    std::vector<std::string> given;    ///< the options on the command line, in order

    /// --format json: one JSON document instead of the text.
    bool json() const { return format && *format == "json"; }
};

/// A command line that cannot be run: one line, then the hint to the usage.
struct UsageError
{
    std::string text;
};

/// What one command reads from the program directory.
struct CliRun
{
    const CliOptions& options;
    ConnectionLog& log;
    const RegionalSettings& rs;
    std::ostream& out;
    std::ostream& err;
};

/// What a command needs before it runs.
enum CommandNeed : unsigned
{
    NeedsLog = 1,     ///< evidor.log of the directory, its absence an error
    NeedsTariff = 2,  ///< the tariff in use, from --tariff or the meter's settings
    NeedsDrawing = 4, ///< Qt Gui, which builds without Qt lack
};

/// One command of evidor-cli: its usage text, its needs and its work.
struct Command
{
    std::string_view name = {};
    /// The usage's description, lines separated by '\n'; the usage indents all but the first.
    std::string_view help = {};
    /// What --format json writes, as the usage describes it; empty when the command has no JSON.
    std::string_view jsonHelp = {};
    unsigned needs = NeedsLog;
    /// The options besides those every command takes (--dir, --month, --year, --tariff, --locale).
    std::vector<std::string_view> options = {};
    bool severalTariffs = false; ///< --tariff may be given more than once
    /// What the command's options must hold beyond being its own; throws UsageError. May be empty.
    void (*check)(const CliOptions&) = nullptr;
    /// Runs the command; the exit code. Empty in builds that lack the command's needs.
    int (*run)(CliRun&) = nullptr;
    /// The month index (0 = the whole year) of the period the command shows, when it is not
    /// --month's. Only that period's records of the log are built.
    int (*periodMonth)(const CliOptions&) = nullptr;
};

/// Every command, in the usage's order.
const std::vector<Command>& cliCommands();

// The commands, one file each.
Command rowsCommand();
Command totalsCommand();
Command validateCommand();
Command compareCommand();
Command statsCommand();
Command chartCommand();
Command exportCommand();
Command printCommand();
Command holidaysCommand();
Command tariffCommand();

// Shared by the commands.

/// What "now" is: --as-of, else the local clock.
WallClock nowOf(const CliOptions& o);

/// The period of the options' month and year, as the window computes it.
PeriodResult periodOf(CliRun& run);
/// The period of `month` (0 for the whole year) and the options' year.
PeriodResult periodOf(CliRun& run, int month);

/// The column titles of an export or a print in the language the environment asks for, by the
/// window's rule, so both write the same bytes; the print title follows the same choice. The
/// Qt-free build has no catalogue: the Slovak titles.
std::vector<std::string> personTitles();

/// The check of --format for a command that writes text or JSON.
void checkTextOrJson(const CliOptions& o);

/// The tariff in use: the command line's, else the meter's `Tarif` when it names a tariff file
/// of the directory, else the one chosen for the directory; empty when there is none.
std::string tariffOf(const CliOptions& o, std::ostream& err);

/// The period pass of the charts window over the listed rows, with the validation's boxes off:
/// the file messages go to `err`. False when a period with connections was walked without its
/// tariff or holidays, so the figures are not the tariff's.
bool runPass(CliRun& run, const PeriodResult& period, IStatisticsHooks& hooks,
             ImpulseComputation::MismatchObserver observer = {});

} // namespace evidor
