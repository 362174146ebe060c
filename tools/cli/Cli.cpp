// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cli.h"

#include "Command.h"
#include "EvidorVersion.h"
#include "charts/ChartStatistics.h"
#include "platform/AtomicFile.h"
#include "platform/NativePath.h"
#include "platform/OwnSettings.h"
#include "platform/StreamPrompts.h"

#include <algorithm>
#include <filesystem>

namespace evidor {

namespace {

constexpr std::string_view kIntroduction = R"(usage: evidor-cli COMMAND [OPTIONS]

Reads the Linkora meter's connection log of a program directory and shows a period of it as
the Evidor windows do.

Commands:
)";

constexpr std::string_view kJsonIntroduction = R"(
With --format json the command writes one JSON document in UTF-8, field names in English,
numbers as numbers: prices in hundredths of a crown, sizes in bytes, durations in seconds.
)";

constexpr std::string_view kExitCodes =
    R"(Exit codes: 0 done and nothing mismatched, 1 mismatching connections found (validate),
2 usage or file errors (a missing log, a picture that cannot be written; stats and chart also
when the tariff or the holidays cannot be read, after printing or drawing what the window
would show then; compare when a tariff or the holidays cannot be read, after the table).
)";

int parseNumber(const std::string& option, const std::string& value, int low, int high)
{
    const auto v = parseInt32(value);
    if (!v || *v < low || *v > high)
        throw UsageError{"invalid value '" + value + "' for " + option + " (expected " + std::to_string(low) +
                         ".." + std::to_string(high) + ")"};
    return *v;
}

/// One option of the command line: its usage text, how it is stored and which commands take it.
struct Option
{
    std::string_view name;
    std::string_view value; ///< the value's placeholder in the usage; empty for a switch
    std::string_view help;  ///< lines separated by '\n'; the usage indents all but the first
    void (*set)(CliOptions&, const std::string& name, const std::string& value);
    bool (*given)(const CliOptions&) = nullptr; ///< empty for the options every command takes
    /// Another option the command must be given for this one to apply (--zdrzanie needs --explain).
    std::string_view alongside = {};
    bool (*alongsideGiven)(const CliOptions&) = nullptr;
};

const std::vector<Option>& options()
{
    static const std::vector<Option> table = {
        {"--dir", "DIR",
         "program directory with evidor.log, the tariff files and sviatky.dat\n"
         "(default: the current directory)",
         [](CliOptions& o, const std::string&, const std::string& v) { o.dir = v; }},
        {"--month", "0..12", "the month, 0 for the whole year (default: the current month)",
         [](CliOptions& o, const std::string& n, const std::string& v) {
             o.month = parseNumber(n, v, 0, 12);
         }},
        {"--year", "YYYY", "the year, 1000..9999; holidays: 1993..2099 (default: the current year)",
         [](CliOptions& o, const std::string& n, const std::string& v) {
             o.year = parseNumber(n, v, 1000, 9999);
         }},
        {"--tariff", "NAME.tfa",
         "the tariff file of the program directory to price with\n"
         "(default: the tariff the meter's settings name, else the one chosen with\n"
         "tariff --set or in the window); compare takes it more\n"
         "than once (default: every .tfa file of the directory, by name)",
         [](CliOptions& o, const std::string&, const std::string& v) {
             o.tariffs.push_back(*(o.tariff = v));
         }},
        {"--explain", "", "validate only: name the causes of each mismatch",
         [](CliOptions& o, const std::string&, const std::string&) { o.explain = true; },
         [](const CliOptions& o) { return o.explain; }},
        {"--zdrzanie", "0..99",
         "validate --explain only: the login correction in seconds (default: the\n"
         "meter's settings' Zdrzanie)",
         [](CliOptions& o, const std::string& n, const std::string& v) {
             o.zdrzanie = parseNumber(n, v, 0, 99);
         },
         [](const CliOptions& o) { return o.zdrzanie.has_value(); }, "--explain",
         [](const CliOptions& o) { return o.explain; }},
        {"--rounding", "", "stats only: add the unused impulse time per band",
         [](CliOptions& o, const std::string&, const std::string&) { o.rounding = true; },
         [](const CliOptions& o) { return o.rounding; }},
        {"--format", "F",
         "rows, totals, validate, stats, tariff: text (the default) or json (below);\n"
         "compare: text, an aligned table (prices in crowns as the regional formats\n"
         "write them), csv, comma-separated values (prices in crowns with a full\n"
         "stop), or json; export (required): doc (Word: RTF), xls (Excel workbook),\n"
         "html or csv",
         [](CliOptions& o, const std::string&, const std::string& v) { o.format = v; },
         [](const CliOptions& o) { return o.format.has_value(); }},
        {"--locale", "sk|system", "regional formats: Slovak, or the system's (default: system)",
         [](CliOptions& o, const std::string&, const std::string& v) {
             if (v != "sk" && v != "system")
                 throw UsageError{"invalid value '" + v + "' for --locale (expected sk or system)"};
             o.slovak = v == "sk";
         }},
        {"--kind", "0..4",
         "chart only (default: 0):\n"
         "0 \"Profil dňa\": seconds per hour of the day\n"
         "1 \"Čas pripojenií v dňoch\": seconds per weekday, marks in percent\n"
         "2 \"Cena pripojenia v dňoch\": crowns per weekday\n"
         "3 \"Počet impulzov v dňoch\": impulses per weekday\n"
         "4 \"Cena pripojenií v mesiacoch\": crowns per month of the whole year,\n"
         "  whatever --month says",
         [](CliOptions& o, const std::string& n, const std::string& v) {
             o.kind = parseNumber(n, v, 0, kChartKindCount - 1);
         },
         [](const CliOptions& o) { return o.kind.has_value(); }},
        {"--out", "FILE",
         "chart: the picture to write, created or replaced; its extension\n"
         "chooses the format: .wmf (placeable Windows metafile, as the window\n"
         "exports), .png or .svg\n"
         "export: the file to write, created or replaced",
         [](CliOptions& o, const std::string&, const std::string& v) { o.out = v; },
         [](const CliOptions& o) { return o.out.has_value(); }},
        {"--pdf", "FILE", "print only: the PDF to write, created or replaced",
         [](CliOptions& o, const std::string&, const std::string& v) { o.pdf = v; },
         [](const CliOptions& o) { return o.pdf.has_value(); }},
        {"--period-start", "1..28",
         "rows, totals, validate, compare, export, print: the day of the month the\n"
         "operator's billing period starts on; month M then runs from day D of M to\n"
         "the day before D of the next month, the whole year from D.1. (default: the\n"
         "folder's setting in the window, else 1, the calendar month); stats and chart\n"
         "stay by the calendar, as the charts window does",
         [](CliOptions& o, const std::string& n, const std::string& v) {
             o.periodStart = parseNumber(n, v, kFirstBillingDay, kLastBillingDay);
         },
         [](const CliOptions& o) { return o.periodStart.has_value(); }},
        {"--as-of", "\"YYYY-MM-DD HH:MM:SS\"",
         "the commands that take --period-start: the moment taken for now, which\n"
         "chooses the default period and the estimate (default: the local clock)",
         [](CliOptions& o, const std::string& n, const std::string& v) {
             o.asOf = parseWallClock(v);
             if (!o.asOf)
                 throw UsageError{"invalid value '" + v + "' for " + n +
                                  " (expected \"YYYY-MM-DD HH:MM:SS\")"};
         },
         [](const CliOptions& o) { return o.asOf.has_value(); }},
        {"--set", "NAME.tfa",
         "tariff only: record NAME.tfa, a tariff file of --dir, as the tariff the\n"
         "folder's connections are checked against when the meter's settings name none",
         [](CliOptions& o, const std::string&, const std::string& v) { o.set = v; },
         [](const CliOptions& o) { return o.set.has_value(); }},
    };
    return table;
}

// Continuation lines of a description start under its first line.
void appendIndented(std::string& text, std::string_view help, std::size_t indent)
{
    for (std::size_t start = 0; start <= help.size();) {
        const std::size_t end = std::min(help.find('\n', start), help.size());
        if (start)
            text.append(indent, ' ');
        text.append(help.substr(start, end - start));
        text += '\n';
        start = end + 1;
    }
}

// A label and its description: the description starts at the column, or two blanks after a
// label that reaches it.
void appendEntry(std::string& text, const std::string& label, std::string_view help, std::size_t column)
{
    text += label;
    text.append(label.size() < column ? column - label.size() : 2, ' ');
    appendIndented(text, help, column);
}

// The usage names only what this build runs: a build without Qt Gui (Windows) draws no chart and
// prints nothing, so neither those commands nor the options only they take are offered.
bool offered(const Option& o)
{
    if (!o.given)
        return true;
    return std::any_of(cliCommands().begin(), cliCommands().end(), [&](const Command& c) {
        return c.run && std::find(c.options.begin(), c.options.end(), o.name) != c.options.end();
    });
}

std::string usage()
{
    constexpr std::size_t kCommandColumn = 13;
    constexpr std::size_t kOptionColumn = 20;
    std::string text(kIntroduction);
    for (const Command& c : cliCommands())
        if (c.run)
            appendEntry(text, "  " + std::string(c.name), c.help, kCommandColumn);
    appendEntry(text, "  --help", "this text", kCommandColumn);
    appendEntry(text, "  --version", "the program's version", kCommandColumn);
    text += "\nOptions:\n";
    for (const Option& o : options())
        if (offered(o))
            appendEntry(text,
                        "  " + std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value)),
                        o.help, kOptionColumn);
    text += kJsonIntroduction;
    for (const Command& c : cliCommands())
        if (c.run && !c.jsonHelp.empty())
            appendEntry(text, "  " + std::string(c.name), c.jsonHelp, kCommandColumn);
    text += '\n';
    text += kExitCodes;
    return text;
}

CliOptions parseOptions(const std::vector<std::string>& args)
{
    CliOptions o;
    if (args.empty())
        throw UsageError{"no command given"};
    o.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto option = std::find_if(options().begin(), options().end(),
                                         [&](const Option& opt) { return opt.name == a; });
        if (option == options().end())
            throw UsageError{"unknown option '" + a + "'"};
        o.given.push_back(a);
        if (option->value.empty()) {
            option->set(o, a, {});
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError{"option " + a + " needs a value"};
        option->set(o, a, args[++i]);
    }
    return o;
}

const Command* findCommand(const std::string& name)
{
    const auto& commands = cliCommands();
    const auto it =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

bool takes(const Command& c, std::string_view option)
{
    return std::find(c.options.begin(), c.options.end(), option) != c.options.end();
}

// "chart", "chart and export", "rows, totals and stats".
std::string commandsTaking(std::string_view option, std::size_t& count)
{
    std::vector<std::string_view> names;
    for (const Command& c : cliCommands())
        if (takes(c, option))
            names.push_back(c.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
    count = names.size();
    return text;
}

bool given(const CliOptions& o, std::string_view option)
{
    return std::find(o.given.begin(), o.given.end(), option) != o.given.end();
}

// The billing day and the limit come from the window's settings of the folder unless the
// command line says; the period not named is the one that holds now, as the window starts on it.
void resolvePeriod(const Command& command, CliOptions& o)
{
    CivilDate today;
    if (takes(command, "--period-start")) {
        const BillingSettings settings = billingSettings(ownSettingsPath(), o.dir);
        o.billingDay = o.periodStart.value_or(settings.billingDay);
        o.limit = settings.limit;
        today = nowOf(o).date;
    } else {
        today = localToday();
    }
    const MonthOfYear current = billingMonthOf(today, o.billingDay);
    if (!given(o, "--month"))
        o.month = current.month;
    if (!given(o, "--year"))
        o.year = current.year;
}

// Options of one command given to another would be silently ignored.
void checkOptionsTaken(const Command& command, const CliOptions& o)
{
    for (const Option& option : options()) {
        if (!option.given || !option.given(o))
            continue;
        std::size_t count = 0;
        const std::string names = commandsTaking(option.name, count);
        if (!option.alongside.empty()) {
            if (!takes(command, option.name) || !option.alongsideGiven(o))
                throw UsageError{std::string(option.name) + " is for " + names + " " +
                                 std::string(option.alongside) + " only"};
        } else if (!takes(command, option.name)) {
            throw UsageError{std::string(option.name) + " is for the " + names +
                             (count == 1 ? " command" : " commands") + " only"};
        }
    }
    if (o.tariffs.size() > 1 && !command.severalTariffs)
        throw UsageError{"--tariff is given more than once (only compare takes several)"};
}

// A log that is missing is an error here: a script must not take it for an empty period.
// Every command shows one period, so only that period's records are built.
std::optional<ConnectionLog> loadLog(const Command& command, const CliOptions& o, std::ostream& err)
{
    const std::string path = joinPath(o.dir, "evidor.log");
    if (!std::filesystem::is_regular_file(pathFromUtf8(path))) {
        err << "evidor-cli: Neexistuje subor evidor.log (" << path << ")\n";
        return std::nullopt;
    }
    const int month = command.periodMonth ? command.periodMonth(o) : o.month;
    LogParseOptions parse;
    parse.period = PeriodKey{static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(o.year),
                             static_cast<std::uint16_t>(o.billingDay)};
    StreamPrompts prompts(err);
    return LoadLog(o.dir, prompts, parse);
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; }) ||
        (!args.empty() && args[0] == "help")) {
        out << usage();
        return 0;
    }
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        out << "evidor-cli " << EVIDOR_VERSION << '\n';
        return 0;
    }
    CliOptions o;
    const Command* command = nullptr;
    try {
        o = parseOptions(args);
        command = findCommand(o.command);
        if (!command)
            throw UsageError{"unknown command '" + o.command + "'"};
        checkOptionsTaken(*command, o);
        if (!command->run) {
            err << "evidor-cli: the " << command->name << " command is not available in this build\n";
            return 2;
        }
        if (command->check)
            command->check(o);
        resolvePeriod(*command, o);
    } catch (const UsageError& e) {
        err << "evidor-cli: " << e.text << "\nTry 'evidor-cli --help'.\n";
        return 2;
    }
    const RegionalSettings rs = o.slovak ? slovakRegional() : systemRegional();
    std::optional<ConnectionLog> log = ConnectionLog{};
    if (command->needs & NeedsLog)
        log = loadLog(*command, o, err);
    if (!log)
        return 2;
    if (command->needs & NeedsTariff) {
        o.tariff = tariffOf(o, err);
        if (o.tariff->empty()) {
            err << "evidor-cli: no tariff in use: the meter's settings name no tariff file of " << o.dir
                << " and none was chosen for it; name one with --tariff NAME.tfa, or choose one once with\n"
                << "evidor-cli tariff --dir " << o.dir << " --set NAME.tfa\n";
            return 2;
        }
    }
    CliRun run{o, *log, rs, out, err};
    const int code = command->run(run);
    out.flush();
    return code;
}

} // namespace evidor
