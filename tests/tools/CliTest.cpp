// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cli.h"
#include "Command.h"
#include "platform/Cp1250.h"
#include "platform/OwnSettings.h"
#include "platform/Regional.h"
#include "stats/PeriodBounds.h"
#include "support/ExternalReader.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/WmfRecords.h"
#include "tariff/Sviatky.h"
#include "tariff/Tarifa.h"

#ifdef EVIDOR_CLI_CHARTS
#include <QImage>
#include <QXmlStreamReader>
#endif
#include "platform/AtomicFile.h"
#include "platform/NativePath.h"

#ifdef _WIN32
#include "platform/WinHive.h"

#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

using namespace evidor;

namespace {

// The meter's settings of the whole test run: an empty store of its own, never the user's.
class IsolatedSettings : public ::testing::Environment
{
public:
    // Both the XDG and the Windows settings variables point at the same empty directory, so
    // settings are looked up there on either platform.
    void SetUp() override
    {
        m_settings.emplace("XDG_CONFIG_HOME", m_dir.path());
        m_appData.emplace("APPDATA", m_dir.path());
    }
    // Restores the variables before the environment object and its directory are destroyed.
    void TearDown() override
    {
        m_settings.reset();
        m_appData.reset();
    }

private:
    test::TempDir m_dir;
    // Optional, so the variables are changed only from SetUp to TearDown and not when the object
    // is built during static initialisation.
    std::optional<test::ScopedEnv> m_settings, m_appData;
};
// Registered at static initialisation, so it wraps every test in the run; googletest takes
// ownership of the object.
const auto* const kIsolatedSettings = ::testing::AddGlobalTestEnvironment(new IsolatedSettings);

struct Run
{
    int code;
    std::string out;
    std::string err;
};

// Takes the arguments by value and captures both output streams of one in-process run.
Run cli(std::vector<std::string> args)
{
    std::ostringstream out, err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

// A Tuesday connection over three hour slots, a Saturday one into Sunday and one in June. The
// logged impulses and prices are wrong on purpose: the statistics count the tariff's.
const char* kChartLog = "02.05.2000 10:20:00 Ut 1:45:30 1 1 0 0 1 1 Slots\n"
                        "06.05.2000 23:59:00 So 0:02:00 1 1 0 0 1 1 Midnight\n"
                        "15.06.2000 21:00:00 Št 0:01:00 1 1 0 0 1 1 June\n";

// A folder with the test tariff and the chart log. args names that tariff as t.tfa and sets the
// year 2000; each caller adds its own --month.
struct ChartDir
{
    test::TempDir dir;
    ChartDir()
    {
        test::writeTariff(dir);
        dir.write("evidor.log", kChartLog);
    }
    std::vector<std::string> args(const std::string& command, std::vector<std::string> extra) const
    {
        std::vector<std::string> a = {command,    "--dir", dir.path(), "--year", "2000",
                                      "--locale", "sk",    "--tariff", "t.tfa"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
};

// Two connections in May 2000, one in June; fields 7 and 8 differ so a swap would show.
const char* kLog = "02.05.2000 10:00:00 Ut 0:10:00 1000 5 1024 2097152 33600 50 Slovanet a.s.\n"
                   "15.06.2000 21:00:00 St 1:00:00 2000 10 0 0 28800 10 EuroWeb\n"
                   "20.05.2000 08:00:00 So 0:00:00 150 1 0 0 0 0 Nextra\n";

} // namespace

// The May rows keep the log's order and leave out June. In the log, the seventh field (1024 bytes)
// is sent and the eighth (2097152 bytes) is received, which shows here as "2 048,00 kB".
TEST(CliTest, RowsAreTheGridAsTheWindowShowsIt)
{
    test::TempDir dir;
    dir.write("evidor.log", kLog);
    const auto r = cli({"rows", "--dir", dir.path(), "--month", "5", "--year", "2000", "--locale", "sk"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(
        r.out,
        "Dátum a čas\tDeň\tDĺžka\tCena\tImpulzy\tPrijaté\tOdoslané\tRýchlosť\tVyťaženie\tISP\n"
        "02.05.2000 10:00:00\tUt\t0:10:00\t10,00 Sk\t5\t2 048,00 kB\t1,00 kB\t33600\t50 %\tSlovanet a.s.\n"
        "20.05.2000 08:00:00\tSo\t0:00:00\t1,50 Sk\t1\t0,00 kB\t0,00 kB\t0\t0 %\tNextra\n");
    EXPECT_EQ(r.err, "");

    // An empty period still prints the header and then one row of ten empty cells: nine tabs.
    const auto empty = cli({"rows", "--dir", dir.path(), "--month", "7", "--year", "2000", "--locale", "sk"});
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out.substr(empty.out.find('\n') + 1), "\t\t\t\t\t\t\t\t\t\n");
}

TEST(CliTest, TotalsAreThePanelsLabelsAndTexts)
{
    test::TempDir dir;
    dir.write("evidor.log", kLog);
    // Whole year: 0:10 + 1:00 + 0:00 gives 01:10:00, 5 + 10 + 1 gives 16 impulses, 10,00 + 20,00 +
    // 1,50 gives 31,50 Sk, and the speeds (33600 + 28800 + 0) / 3 give 20 800 bps.
    const auto r = cli({"totals", "--dir", dir.path(), "--month", "0", "--year", "2000", "--locale", "sk"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Zúčtovacie obdobie :\tCelý rok 2000\n"
                     "Celkový čas :\t01:10:00\n"
                     "Celkový počet impulzov :\t16\n"
                     "Celková suma :\t31,50 Sk\n"
                     "Celkovo prijaté :\t2,00 MB\n"
                     "Celkovo odoslané :\t1,00 kB\n"
                     "Priemerná rýchlosť :\t20 800 bps\n");
}

// The billing day from the folder's setting or the command line; the estimate only for the
// period that holds --as-of, in text and JSON alike.
TEST(CliTest, TotalsFollowTheBillingDayAndEstimateThePeriodThatHoldsNow)
{
    test::TempDir dir, config;
    // A settings directory of this test alone, so the billing settings it stores below reach no
    // other test.
    test::ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    test::ScopedEnv appData("APPDATA", config.path());
    dir.write("evidor.log", kLog);
    const std::vector<std::string> may = {"totals", "--dir", dir.path(), "--month", "5",
                                          "--year", "2000",  "--locale", "sk"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> a = may;
        a.insert(a.end(), extra.begin(), extra.end());
        return cli(a);
    };
    const std::string mayLines = "Zúčtovacie obdobie :\tMáj  2000\n"
                                 "Celkový čas :\t00:10:00\n"
                                 "Celkový počet impulzov :\t6\n"
                                 "Celková suma :\t11,50 Sk\n"
                                 "Celkovo prijaté :\t2,00 MB\n"
                                 "Celkovo odoslané :\t1,00 kB\n"
                                 "Priemerná rýchlosť :\t16 800 bps\n";
    // May alone averages 33600 and 0 to 16 800 bps. Without a billing day the period is the
    // calendar month.
    EXPECT_EQ(with({}).out, mayLines);
    // A billing day of 1 is the calendar month. An --as-of date outside the period adds no
    // estimate.
    EXPECT_EQ(with({"--period-start", "1", "--as-of", "2000-06-16 00:00:00"}).out, mayLines);
    // Half of May gone: the price so far twice over.
    EXPECT_EQ(with({"--as-of", "2000-05-16 12:00:00"}).out, mayLines + "Odhad :\t23,00 Sk\n");

    // From the 15th, 02.05. belongs to April's period and 15.06. to June's.
    auto r = with({"--period-start", "15", "--as-of", "2000-05-30 00:00:00"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The period from 15 May to 14 June holds only the 20.05. connection: 0 s, 1 impulse and 1,50
    // Sk. The estimate 1,50 × 31 / 15 gives 3,10 Sk.
    const std::string fromThe15th = "Zúčtovacie obdobie :\tMáj  2000 (15.05.–14.06.)\n"
                                    "Celkový čas :\t00:00:00\n"
                                    "Celkový počet impulzov :\t1\n"
                                    "Celková suma :\t1,50 Sk\n"
                                    "Celkovo prijaté :\t0,00 kB\n"
                                    "Celkovo odoslané :\t0,00 kB\n"
                                    "Priemerná rýchlosť :\t0 bps\n";
    // 15 of the period's 31 days gone.
    EXPECT_EQ(r.out, fromThe15th + "Odhad :\t3,10 Sk\n");
    // With the 15th as billing day, April's period runs to 14 May and so holds the 02.05.
    // connection.
    EXPECT_NE(cli({"rows", "--dir", dir.path(), "--period-start", "15", "--month", "4", "--year", "2000"})
                  .out.find("02.05.2000"),
              std::string::npos);

    // The folder's settings stand in for the option, and the limit is named when it is exceeded.
    ASSERT_EQ(rememberBillingSettings(ownSettingsPath(), dir.path(), {15, 200}), std::nullopt);
    // 3,10 Sk minus the 2,00 Sk limit gives the 1,10 Sk over.
    EXPECT_EQ(with({"--as-of", "2000-05-30 00:00:00"}).out,
              fromThe15th + "Odhad :\t3,10 Sk, o 1,10 Sk nad limit 2,00 Sk\n");
    // The JSON gives the period's bounds and gives the estimate and the limit in hundredths. The
    // exact layout with two-blank indentation is matched.
    r = with({"--as-of", "2000-05-30 00:00:00", "--format", "json"});
    EXPECT_NE(r.out.find("\"from\": \"2000-05-15 00:00:00\",\n  \"to\": \"2000-06-14 23:59:59\",\n"
                         "  \"estimate\": 310,\n  \"limit\": 200\n"),
              std::string::npos)
        << r.out;
    // The period not named is the one that holds now: on 10.06. with the 15th, May's.
    r = cli({"totals", "--dir", dir.path(), "--locale", "sk", "--as-of", "2000-06-10 00:00:00"});
    // With no --year or --month, the period is the one that holds --as-of; 10 June falls in the
    // period that begins 15 May.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Zúčtovacie obdobie :\tMáj  2000 (15.05.–14.06.)");
    // The charts' statistics stay by the calendar.
    r = cli({"stats", "--dir", dir.path(), "--period-start", "15"});
    // stats refuses --period-start with exit code 2, so its statistics stay by calendar month.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(
        r.err.find("--period-start is for the rows, totals, validate, compare, export and print commands"),
        std::string::npos)
        << r.err;

    // A date without its time is refused, and the message names the expected layout.
    r = with({"--as-of", "2000-05-30"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "evidor-cli: invalid value '2000-05-30' for --as-of (expected \"YYYY-MM-DD HH:MM:SS\")\n"
                     "Try 'evidor-cli --help'.\n");
    // 29 is refused as a billing day.
    EXPECT_EQ(with({"--period-start", "29"}).code, 2);
}

TEST(CliTest, ErrorsAreOneClearLineAndExitTwo)
{
    test::TempDir dir;
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"totals", "--dir", dir.path()},
         "evidor-cli: Neexistuje subor evidor.log (" + dir.file("evidor.log") + ")\n"},
        {{"rows", "--month", "13"}, "evidor-cli: invalid value '13' for --month (expected 0..12)\n"},
        {{"rows", "--year"}, "evidor-cli: option --year needs a value\n"},
        {{"rows", "--bogus"}, "evidor-cli: unknown option '--bogus'\n"},
        {{"rows", "--locale", "de"}, "evidor-cli: invalid value 'de' for --locale (expected sk or system)\n"},
        {{"frobnicate"}, "evidor-cli: unknown command 'frobnicate'\n"},
        {{}, "evidor-cli: no command given\n"},
        {{"stats", "--dir", dir.path()},
         "evidor-cli: Neexistuje subor evidor.log (" + dir.file("evidor.log") + ")\n"},
        {{"stats", "--bogus"}, "evidor-cli: unknown option '--bogus'\n"},
        {{"stats", "--kind", "1"}, "evidor-cli: --kind is for the chart command only\n"},
        {{"rows", "--out", "c.png"}, "evidor-cli: --out is for the chart and export commands only\n"},
#ifdef EVIDOR_CLI_CHARTS
        {{"chart", "--dir", dir.path(), "--out", dir.file("c.png")},
         "evidor-cli: Neexistuje subor evidor.log (" + dir.file("evidor.log") + ")\n"},
        {{"chart", "--kind", "5", "--out", "c.png"},
         "evidor-cli: invalid value '5' for --kind (expected 0..4)\n"},
        {{"chart", "--kind", "x", "--out", "c.png"},
         "evidor-cli: invalid value 'x' for --kind (expected 0..4)\n"},
        {{"chart", "--kind", "1"}, "evidor-cli: chart needs --out FILE\n"},
        {{"chart", "--out", "c.jpg"},
         "evidor-cli: invalid value 'c.jpg' for --out (expected a .wmf, .png or .svg file)\n"},
        {{"chart", "--out", "wmf"},
         "evidor-cli: invalid value 'wmf' for --out (expected a .wmf, .png or .svg file)\n"},
#else
        {{"chart", "--dir", dir.path(), "--out", dir.file("c.png")},
         "evidor-cli: the chart command is not available in this build\n"},
        {{"chart"}, "evidor-cli: the chart command is not available in this build\n"},
#endif
        {{"rows", "--explain"}, "evidor-cli: --explain is for the validate command only\n"},
        {{"validate", "--zdrzanie", "5"}, "evidor-cli: --zdrzanie is for validate --explain only\n"},
        {{"validate", "--explain", "--zdrzanie", "100"},
         "evidor-cli: invalid value '100' for --zdrzanie (expected 0..99)\n"},
        {{"validate", "--rounding"}, "evidor-cli: --rounding is for the stats command only\n"},
        {{"stats", "--format", "csv"},
         "evidor-cli: invalid value 'csv' for --format (expected text or json)\n"},
        {{"chart", "--format", "json"},
         "evidor-cli: --format is for the rows, totals, validate, compare, stats, export and tariff commands "
         "only\n"},
        {{"compare", "--format", "xml"},
         "evidor-cli: invalid value 'xml' for --format (expected text, csv or json)\n"},
        {{"validate", "--tariff", "a.tfa", "--tariff", "b.tfa"},
         "evidor-cli: --tariff is given more than once (only compare takes several)\n"},
        {{"compare", "--dir", dir.path()},
         "evidor-cli: Neexistuje subor evidor.log (" + dir.file("evidor.log") + ")\n"},
    };
    // Every case must exit with 2, write nothing to standard output and give exactly this first
    // line of standard error.
    for (const auto& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, 2) << c.err;
        // A case with the wrong exit code is reported once and not checked further.
        if (r.code != 2)
            continue;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err);
        EXPECT_EQ(r.out, "");
    }
    // None of the refused chart runs may leave a picture behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("c.png")));
    // The meter's settings of this test name no tariff.
    dir.write("evidor.log", "02.05.2000 10:00:00 Ut 0:01:59 200 2 0 0 1 1 Isp\n");
    // Both commands need a tariff, and the global isolation leaves none known for this folder.
    for (const char* command : {"validate", "stats"}) {
        const auto r = cli({command, "--dir", dir.path(), "--month", "5", "--year", "2000"});
        EXPECT_EQ(r.code, 2);
        // Only the first line is compared; the message goes on with the command that records a
        // choice.
        EXPECT_EQ(
            r.err.substr(0, r.err.find('\n')),
            "evidor-cli: no tariff in use: the meter's settings name no tariff file of " + dir.path() +
                " and none was chosen for it; name one with --tariff NAME.tfa, or choose one once with");
        EXPECT_EQ(r.out, "");
    }
    // --help after a command still prints the usage and succeeds.
    EXPECT_EQ(cli({"rows", "--help"}).code, 0);
    const auto help = cli({"--help"});
    EXPECT_EQ(help.code, 0);
    // The usage must name the whole-year month range, the stats command and the unit of prices.
    for (const char* text : {"--month 0..12", "stats", "hundredths of a crown"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
#ifdef EVIDOR_CLI_CHARTS
    for (const char* text : {"chart", "--kind 0..4", "--out FILE", ".wmf", ".png", ".svg"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
#else
    // A build that cannot draw offers neither the chart nor its options.
    for (const char* text : {"\n  chart ", "--kind 0..4"})
        EXPECT_EQ(help.out.find(text), std::string::npos) << text;
#endif
}

// The usage and the option checks come from the table of commands, so a command added to the
// table is listed, runs, and is named where its options are misplaced.
TEST(CliTest, UsageAndOptionChecksFollowTheTableOfCommands)
{
    const std::string help = cli({"--help"}).out;
    std::size_t previous = 0;
    for (const Command& c : cliCommands()) {
        // A command's usage line starts with a newline, two blanks, the name and a blank, which
        // tells a command apart from a mention in other text.
        const std::size_t at = help.find("\n  " + std::string(c.name) + " ");
        // A command without a run function, such as chart in a build that cannot draw, must not be
        // listed.
        if (!c.run) {
            EXPECT_EQ(at, std::string::npos) << c.name << " is not offered where it cannot run";
            continue;
        }
        ASSERT_NE(at, std::string::npos) << c.name;
        // Commands appear in the table's order, each after the one before it.
        EXPECT_GT(at, previous) << c.name << " is listed in the table's order";
        previous = at;
        // The first line of the command's help text must follow its name in the usage.
        const std::string firstLine(c.help.substr(0, c.help.find('\n')));
        EXPECT_NE(help.find(firstLine, at), std::string::npos) << c.name;
        // A known command gets as far as its options.
        const auto r = cli({std::string(c.name), "--bogus"});
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "evidor-cli: unknown option '--bogus'") << c.name;
        // Every option a command takes is listed at the start of a usage line.
        for (const std::string_view option : c.options)
            EXPECT_NE(help.find("\n  " + std::string(option)), std::string::npos) << option;
    }
    // --help comes after the last command and before the Options section.
    EXPECT_LT(previous, help.find("\n  --help "));
    EXPECT_LT(help.find("\n  --help "), help.find("\nOptions:\n"));
}

TEST(CliTest, ValidateListsMismatchesWithExitCodes)
{
    test::TempDir dir;
    test::writeTariff(dir);
    // The tariff bills a minute for a crown on weekdays, and an impulse also begins at the end.
    // 0:01:59 has impulses at 0 and 60 s (2, 200), while 0:02:00 adds one at 120 s (3, 300). The
    // Saturday line is billed by the weekend band.
    dir.write("evidor.log", "02.05.2000 10:00:00 Ut 0:01:59 200 2 0 0 1 1 Right\n"
                            "03.05.2000 10:00:00 St 0:02:00 300 2 0 0 1 1 Wrong impulses\n"
                            "06.05.2000 10:00:00 So 0:02:00 200 2 0 0 1 1 Wrong price\n");
    const std::vector<std::string> base = {"validate", "--dir",    dir.path(), "--year",
                                           "2000",     "--tariff", "t.tfa"};
    auto with = [&](std::vector<std::string> extra) {
        auto a = base;
        a.insert(a.end(), extra.begin(), extra.end());
        return cli(a);
    };
    const auto bad = with({"--month", "5"});
    EXPECT_EQ(bad.code, 1);
    // Columns: row, record, logged impulses, logged price, computed impulses and computed price.
    // The Saturday line's 2 impulses cost 100 there.
    EXPECT_EQ(bad.out, "2\t2\t2\t300\t3\t300\n3\t3\t2\t200\t2\t100\n");
    EXPECT_EQ(bad.err, "");

    dir.write("evidor.log", "02.05.2000 10:00:00 Ut 0:01:59 200 2 0 0 1 1 Right\n");
    // With every line billed right the exit code is 0.
    EXPECT_EQ(with({"--month", "5"}).code, 0);
    EXPECT_EQ(with({"--month", "6"}).code, 0); // an empty period reads no file and finds nothing

    dir.write("t.tfa", "");
    const auto broken =
        cli({"validate", "--dir", dir.path(), "--year", "2000", "--month", "5", "--tariff", "none.tfa"});
    EXPECT_EQ(broken.code, 2);
    // A tariff that cannot be opened exits with 2 and prints the file-open message alone, without
    // the program's prefix.
    EXPECT_EQ(broken.err, "Chyba pri otvoreni súboru " + dir.file("none.tfa") + "\n");
}

TEST(CliTest, ValidateNumbersRecordsAndNamesLeftOutLinesAsInTheWholeLog)
{
    // Only the period's records are built, yet the numbers and the message are the whole log's.
    test::TempDir dir;
    test::writeTariff(dir);
    // The 1999 line is record 1 of the whole log. The second line is malformed, and the blank
    // third line is neither counted nor numbered, so the May 2000 line is record 2.
    dir.write("evidor.log", "02.05.1999 10:00:00 Ut 0:02:00 300 2 0 0 1 1 Another year\n"
                            "x x x x y 1 1 1 1 1 z\n"
                            "\n"
                            "03.05.2000 10:00:00 St 0:02:00 300 2 0 0 1 1 Wrong impulses\n");
    const auto r =
        cli({"validate", "--dir", dir.path(), "--year", "2000", "--month", "5", "--tariff", "t.tfa"});
    // The malformed line is reported on standard error, yet the exit code still reflects the
    // mismatch.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "1\t2\t2\t300\t3\t300\n");
    EXPECT_EQ(r.err,
              "Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a boli vynechané "
              "(1). Prvý z nich je riadok 2: \"y\"\n");
}

TEST(CliTest, StatsAreTheChartStatisticsOfThePeriod)
{
    ChartDir d;
    const auto may = cli(d.args("stats", {"--month", "5"}));
    EXPECT_EQ(may.code, 0);
    EXPECT_EQ(may.err, "");
    std::string want;
    // Slots 0 to 24: 10:20:00–12:05:30 gives 2400 s to slot 10, 3600 s to 11 and 330 s to 12. The
    // midnight connection gives 60 s to slot 23 and 60 s to slot 0.
    for (int h = 0; h < 25; ++h) {
        // 10:20:00-12:05:30 spreads over three slots; 23:59:00-00:01:00 over the last and the first.
        const int seconds = h == 0 || h == 23 ? 60 : h == 10 ? 2400 : h == 11 ? 3600 : h == 12 ? 330 : 0;
        want += std::to_string(h) + "\t" + std::to_string(seconds) + "\n";
    }
    // Weekdays 1 = Sunday .. 7 = Saturday: seconds, price in hundredths, impulses. 6330 s at a
    // minute a crown are 106 impulses (one begins at the end); the weekend minute each side of
    // midnight is one impulse of 50 on each day.
    want += "1\t60\t50\t1\n"
            "2\t0\t0\t0\n"
            "3\t6330\t10600\t106\n"
            "4\t0\t0\t0\n"
            "5\t0\t0\t0\n"
            "6\t0\t0\t0\n"
            "7\t60\t50\t1\n";
    // May's price in hundredths: 10600 on Tuesday plus 50 on each side of midnight gives 10700.
    for (int m = 1; m <= 12; ++m)
        want += std::to_string(m) + "\t" + (m == 5 ? "10700" : "0") + "\n";
    EXPECT_EQ(may.out, want);

    // The whole year adds June; a month without connections shows zeros.
    const auto year = cli(d.args("stats", {"--month", "0"}));
    EXPECT_EQ(year.code, 0);
    // June's single minute costs 200: two impulses, since one begins at the end.
    EXPECT_NE(year.out.find("\n5\t10700\n6\t200\n7\t0\n"), std::string::npos) << year.out;
    EXPECT_NE(year.out.find("\n5\t60\t200\t2\n"), std::string::npos) << year.out; // Thursday
    const auto july = cli(d.args("stats", {"--month", "7"}));
    EXPECT_EQ(july.code, 0);
    // July has no connections, so every value after the first tab is 0. There are 25 hour lines, 7
    // weekday lines and 12 month lines.
    std::istringstream lines(july.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_EQ(line.substr(line.find('\t')).find_first_not_of("\t0"), std::string::npos) << line;
    EXPECT_EQ(count, 25 + 7 + 12);
}

TEST(CliTest, StatsWithoutTheTariffTellAndExitTwo)
{
    ChartDir d;
    auto args = d.args("stats", {"--month", "5"});
    // Swaps only the tariff name, so the period and the log stay the same.
    std::replace(args.begin(), args.end(), std::string("t.tfa"), std::string("none.tfa"));
    const auto r = cli(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "Chyba pri otvoreni súboru " + d.dir.file("none.tfa") + "\n");
    // The time does not depend on the tariff and is still counted.
    EXPECT_EQ(r.out.substr(0, r.out.find("\n11\t")),
              "0\t60\n1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n6\t0\n7\t0\n8\t0\n9\t0\n10\t2400");
}

#ifdef EVIDOR_CLI_CHARTS
namespace {

bool hasText(const std::string& svg, const std::string& text)
{
    // Matches a text element's whole content, so "106" does not match inside "106 Sk".
    return svg.find(">" + text + "</text>") != std::string::npos;
}

std::string parsedSvgError(const std::string& svg)
{
    // Checks that the first element is svg and that the whole document parses. Returns an empty
    // text when both hold.
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    bool root = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && !root) {
            root = true;
            if (xml.name() != QStringLiteral("svg"))
                return "root element " + xml.name().toString().toStdString();
        }
    }
    return xml.hasError() ? xml.errorString().toStdString() : std::string();
}

} // namespace

TEST(CliTest, ChartIsWrittenInTheFormatOfItsExtension)
{
    ChartDir d;
    // Kind 2: the weekday prices, marks in crowns with " Sk".
    for (const char* name : {"c.png", "c.wmf", "c.svg", "C.SVG"}) {
        const auto r = cli(d.args("chart", {"--month", "5", "--kind", "2", "--out", d.dir.file(name)}));
        EXPECT_EQ(r.code, 0) << name << r.err;
        EXPECT_EQ(r.out, "") << name;
        EXPECT_EQ(r.err, "") << name;
    }
    const QImage png(QString::fromStdString(d.dir.file("c.png")));
    ASSERT_FALSE(png.isNull());
    // 651 by 400 pixels; the corner pixel must be plain white.
    EXPECT_EQ(png.size(), QSize(651, 400));
    EXPECT_EQ(png.pixelColor(2, 2), QColor(Qt::white)); // no background gradient

    const std::string wmf = d.dir.read("c.wmf");
    ASSERT_GE(wmf.size(), 22u);
    EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
    const auto parsed = test::parseWmf(wmf);
    ASSERT_TRUE(parsed.valid) << parsed.error;
    // The metafile's bounding box gives the same 651 by 400 as the PNG.
    EXPECT_EQ(parsed.box[2], 651);
    EXPECT_EQ(parsed.box[3], 400);
    test::ReaderRun run;
    // An outside converter must read the metafile without complaint; its rectangles are then
    // counted.
    EXPECT_TRUE(test::runReader(test::kWmf2svg, {"-o", d.dir.file("wmf.svg"), d.dir.file("c.wmf")}, run));
    EXPECT_EQ(run.err, "");
    // At least the seven bars and their seven mark boxes.
    const std::string read = d.dir.read("wmf.svg");
    int rects = 0;
    for (auto at = read.find("<rect"); at != std::string::npos; at = read.find("<rect", at + 1))
        ++rects;
    EXPECT_GE(rects, 14);

    const std::string svg = d.dir.read("c.svg");
    EXPECT_EQ(parsedSvgError(svg), "");
    EXPECT_TRUE(hasText(svg, "Cena pripojení v jednotlivých dňoch"));
    EXPECT_TRUE(hasText(svg, "Cena [Sk]"));
    // Tuesday's 106 impulses at one crown; the weekend's 0,50 Sk appears on each of its two days.
    EXPECT_TRUE(hasText(svg, "106 Sk")); // Tuesday
    EXPECT_TRUE(hasText(svg, "0,5 Sk")); // Saturday and Sunday
    EXPECT_TRUE(hasText(svg, "Nedeľa"));
    EXPECT_EQ(d.dir.read("C.SVG"), svg);
}

TEST(CliTest, ChartKindsReadAsTheWindowShowsThem)
{
    ChartDir d;
    auto svgOf = [&](const char* kind, const char* month) {
        const auto r = cli(d.args("chart", {"--month", month, "--kind", kind, "--out", d.dir.file("k.svg")}));
        EXPECT_EQ(r.code, 0) << r.err;
        return d.dir.read("k.svg");
    };
    // The profile marks a time only where it rises above the point before.
    const std::string profile = svgOf("0", "5");
    EXPECT_TRUE(hasText(profile, "Profil dňa"));
    EXPECT_TRUE(hasText(profile, "sekundy"));
    // 00:01:00 is slot 0, 00:40:00 slot 10 and 01:00:00 slot 11. Slot 12's 330 s (00:05:30) falls
    // below slot 11's 3600 s, so it gets no mark.
    for (const char* mark : {"00:01:00", "00:40:00", "01:00:00"})
        EXPECT_TRUE(hasText(profile, mark)) << mark;
    EXPECT_FALSE(hasText(profile, "00:05:30"));
    // Time per weekday in percent of the week.
    const std::string time = svgOf("1", "5");
    EXPECT_TRUE(hasText(time, "Dĺžka pripojenia v jednotlivých dňoch"));
    // Of the week's 6450 s, Tuesday's 6330 s is 98,14 % and each weekend day's 60 s is 0,93 %.
    EXPECT_TRUE(hasText(time, "98,14 %"));
    EXPECT_TRUE(hasText(time, "0,93 %"));
    const std::string impulses = svgOf("3", "5");
    EXPECT_TRUE(hasText(impulses, "Počet impulzov v jednotlivých dňoch"));
    // The impulse chart marks plain counts, without the " Sk" unit.
    EXPECT_TRUE(hasText(impulses, "106"));
    EXPECT_FALSE(hasText(impulses, "106 Sk"));
    // The month chart lists the whole year whichever month is asked for.
    const std::string months = svgOf("4", "5");
    EXPECT_TRUE(hasText(months, "Cena za jednotlivé mesiace"));
    // May's 107 crowns and June's 2 appear even though only May was asked for.
    EXPECT_TRUE(hasText(months, "107 Sk")); // May
    EXPECT_TRUE(hasText(months, "2 Sk"));   // June
    EXPECT_TRUE(hasText(months, "Okóber"));
}

TEST(CliTest, ChartThatCannotBeWrittenIsOneLineAndExitTwo)
{
    ChartDir d;
    // The directory does not exist, so the picture cannot be written.
    const std::string path = d.dir.file("none/c.png");
    const auto r = cli(d.args("chart", {"--month", "5", "--out", path}));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("evidor-cli: cannot write the chart to " + path + " (", 0), 0u) << r.err;
    // Exactly one line on standard error, and no file created.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(path));

    // An existing picture is replaced.
    d.dir.write("old.wmf", "old");
    // A picture that already exists is overwritten with a valid metafile.
    EXPECT_EQ(cli(d.args("chart", {"--month", "5", "--out", d.dir.file("old.wmf")})).code, 0);
    EXPECT_TRUE(test::parseWmf(d.dir.read("old.wmf")).valid);
}

TEST(CliTest, ProgramDrawsWithoutADisplay)
{
    ChartDir d;
    const std::string out = d.dir.file("p.png");
    // Runs the built program through the shell with every display variable removed, so it has to
    // draw without a display server. Paths are quoted for blanks, and standard error goes to a
    // file.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" EVIDOR_CLI
                            "' chart --dir '" +
                            d.dir.path() + "' --year 2000 --month 5 --tariff t.tfa --kind 4 --out '" + out +
                            "' 2>'" + d.dir.file("err.txt") + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << d.dir.read("err.txt");
    EXPECT_EQ(d.dir.read("err.txt"), "");
    EXPECT_EQ(QImage(QString::fromStdString(out)).size(), QSize(651, 400));
}
#endif

TEST(CliTest, ValidateTakesTheTariffInUseFromTheMetersSettings)
{
    test::TempDir dir, config;
    // The flat tariff is written under a name with a blank, the name that the settings below give.
    test::writeTariff(dir, test::flatTariff(), "in use.tfa");
    dir.write("evidor.log", "03.05.2000 10:00:00 St 0:02:00 300 2 0 0 1 1 Wrong impulses\n");
#ifdef _WIN32
    // The registry of the test run's own Wine prefix; the tests of this program take turns
    // with it (tests/tools/CMakeLists.txt).
    WinHive registry;
    // On Windows the setting lives in the registry, and the key is deleted after the run so that
    // later tests do not see it.
    ASSERT_TRUE(registry.createKey("Software\\Linkora\\Spy\\Tarifa"));
    ASSERT_TRUE(registry.writeString("Software\\Linkora\\Spy\\Tarifa", "Tarif", "in use.tfa"));
    const auto r = cli({"validate", "--dir", dir.path(), "--year", "2000", "--month", "5"});
    registry.deleteKey("Software\\Linkora");
#else
    std::filesystem::create_directories(config.file("Linkora"));
    // Elsewhere the settings are a registry export file under the settings directory, with CRLF
    // line ends.
    config.write("Linkora/registry.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                                         "[HKEY_CURRENT_USER\\Software\\Linkora\\Spy\\Tarifa]\r\n"
                                         "\"Tarif\"=\"in use.tfa\"\r\n");
    // The lambda limits the changed variable to this one run.
    const auto r = [&] {
        test::ScopedEnv settings("XDG_CONFIG_HOME", config.path());
        return cli({"validate", "--dir", dir.path(), "--year", "2000", "--month", "5"});
    }();
#endif
    EXPECT_EQ(r.code, 1) << r.err;
    // The flat tariff computes 3 impulses and 300 for two minutes, against 2 logged.
    EXPECT_EQ(r.out, "1\t1\t2\t300\t3\t300\n");
}

// Without --tariff every command prices with the meter's Tarif when it names a tariff file of
// the folder, else with the one chosen for the folder; `tariff` tells which and records a choice.
TEST(CliTest, TheTariffInUseIsTheMetersElseTheChosenOne)
{
    test::TempDir dir, config;
    test::ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    test::ScopedEnv appData("APPDATA", config.path());
    test::writeTariff(dir, test::flatTariff(), "Volny Internet.tfa");
    test::writeTariff(dir, test::flatTariff(), "b.tfa");
    dir.write("evidor.log", "03.05.2000 10:00:00 St 0:02:00 300 3 0 0 1 1 Right\n");
    const std::vector<std::string> validate = {"validate", "--dir",   dir.path(), "--year",
                                               "2000",     "--month", "5"};

    // No tariff is known yet for the folder.
    auto r = cli({"tariff", "--dir", dir.path()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "none\n");
    r = cli(validate);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "evidor-cli: no tariff in use: the meter's settings name no tariff file of " + dir.path() +
                  " and none was chosen for it; name one with --tariff NAME.tfa, or choose one once with\n"
                  "evidor-cli tariff --dir " +
                  dir.path() + " --set NAME.tfa\n");

    r = cli({"tariff", "--dir", dir.path(), "--set", "Iny.tfa"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "evidor-cli: Iny.tfa nie je súbor tarify v priečinku " + dir.path() + ".\n");
    // The name is matched to the folder's files without regard to case and is recorded under the
    // file's real name.
    r = cli({"tariff", "--dir", dir.path(), "--set", "VOLNY INTERNET.tfa"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Volny Internet.tfa\tyour choice\n");
    // The log's 3 impulses and 300 now match the chosen flat tariff, so the exit code is 0.
    r = cli(validate);
    EXPECT_EQ(r.code, 0) << r.err;
    // The JSON gives the tariff in use, where it came from, and the meter's and the choice's
    // names, empty when there is none.
    r = cli({"tariff", "--dir", dir.path(), "--format", "json"});
    EXPECT_EQ(r.out,
              "{\n  \"tariff\": \"Volny Internet.tfa\",\n  \"source\": \"choice\",\n  \"meter\": \"\",\n"
              "  \"choice\": \"Volny Internet.tfa\"\n}\n");

#ifndef _WIN32
    // The meter's own setting wins while it names a file of the folder.
    std::filesystem::create_directories(config.file("Linkora"));
    // B.TFA names b.tfa without regard to case, so the meter's setting wins. A name with no file
    // in the folder falls back to the choice.
    for (const auto& [tarif, out] :
         {std::pair<std::string, std::string>{"B.TFA", "b.tfa\tthe meter's settings\n"},
          {"Zmazana.tfa", "Volny Internet.tfa\tyour choice\n"}}) {
        config.write("Linkora/registry.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                                             "[HKEY_CURRENT_USER\\Software\\Linkora\\Spy\\Tarifa]\r\n"
                                             "\"Tarif\"=\"" +
                                                 tarif + "\"\r\n");
        EXPECT_EQ(cli({"tariff", "--dir", dir.path()}).out, out);
    }
#endif

    // tariff refuses any option beyond its own three, naming the first one that is misplaced.
    r = cli({"tariff", "--dir", dir.path(), "--month", "5"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "evidor-cli: tariff takes only --dir, --set and --format, not '--month'");
    r = cli({"rows", "--set", "b.tfa"});
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "evidor-cli: --set is for the tariff command only");
}

namespace {

// The tariff in use bills a minute a crown; the other half-minutes for 0,30 Sk. Three
// connections billed otherwise: 15 s of login too many, nothing known, the other tariff.
struct ExplainDir
{
    test::TempDir dir;
    ExplainDir()
    {
        writeTariff(dir);
        TTarifa o;
        o.popis = "Other";
        o.pasma = {TPasmo{0.0, timeOfDay(23, 59, 59), 30, 30, false}, TPasmo{0.0, 0.0, 50, 120, true}};
        test::RecordingPrompts quiet;
        // Saves the second tariff as o.tfa next to the default t.tfa; the assertion needs the save
        // to succeed.
        EXPECT_TRUE(UlozTarifu(dir.file("o.tfa"), o, 2, quiet));
        dir.write("evidor.log", "03.05.2000 10:00:00 St 0:01:50 300 3 0 0 1 1 Login\n"
                                "03.05.2000 11:00:00 St 0:02:00 999 9 0 0 1 1 Nothing\n"
                                "04.05.2000 10:00:00 Št 0:01:00 90 3 0 0 1 1 Other\n");
    }
    Run run(std::vector<std::string> args) const
    {
        // The common options go just after the command name, so the command stays the first
        // argument.
        args.insert(args.begin() + 1,
                    {"--dir", dir.path(), "--year", "2000", "--month", "5", "--locale", "sk"});
        return cli(args);
    }
};

} // namespace

TEST(CliTest, ValidateExplainNamesTheCausesOfEachMismatch)
{
    ExplainDir d;
    // Login: 1:50 plus 15 s is 2:05, which gives 3 impulses and 300, the logged values. Other: by
    // half-minutes, 1:00 gives impulses at 0, 30 and 60 s, so 3 × 30 gives 90.
    const std::string withCorrection = "1\t1\t3\t300\t2\t200\n"
                                       "\tcauses: login correction Zdrzanie 15 s added to the duration\n"
                                       "2\t2\t9\t999\t3\t300\n"
                                       "\tcauses: none reproduces the logged values\n"
                                       "3\t3\t3\t90\t2\t200\n"
                                       "\tcauses: billed under the tariff o.tfa\n";
    const auto r = d.run({"validate", "--tariff", "t.tfa", "--explain", "--zdrzanie", "15"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, withCorrection);

    // The login correction of the meter's settings (none in this test's): nothing to add.
    const auto none = d.run({"validate", "--tariff", "t.tfa", "--explain"});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.out.substr(0, none.out.find("\n2\t2\t") + 1),
              "1\t1\t3\t300\t2\t200\n\tcauses: none reproduces the logged values\n");

    // Without --explain the list is as it was; without mismatches the exit code is 0.
    EXPECT_EQ(d.run({"validate", "--tariff", "t.tfa"}).out,
              "1\t1\t3\t300\t2\t200\n2\t2\t9\t999\t3\t300\n3\t3\t3\t90\t2\t200\n");
    // 1:50 billed as 2 impulses for 200 matches the tariff, so the explained run prints nothing
    // and exits with 0.
    d.dir.write("evidor.log", "03.05.2000 10:00:00 St 0:01:50 200 2 0 0 1 1 Right\n");
    const auto right = d.run({"validate", "--tariff", "t.tfa", "--explain"});
    EXPECT_EQ(right.code, 0);
    EXPECT_EQ(right.out, "");
}

TEST(CliTest, ValidateExplainTakesTheLoginCorrectionFromTheMetersSettings)
{
    ExplainDir d;
#ifdef _WIN32
    WinHive registry;
    // The correction is read from the settings value Zdrzanie, on Windows from the registry and
    // elsewhere from the export file.
    ASSERT_TRUE(registry.createKey("Software\\Linkora\\Spy\\Prenos"));
    ASSERT_TRUE(registry.writeString("Software\\Linkora\\Spy\\Prenos", "Zdrzanie", "15"));
    const auto r = d.run({"validate", "--tariff", "t.tfa", "--explain"});
    registry.deleteKey("Software\\Linkora");
#else
    test::TempDir config;
    std::filesystem::create_directories(config.file("Linkora"));
    config.write("Linkora/registry.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                                         "[HKEY_CURRENT_USER\\Software\\Linkora\\Spy\\Prenos]\r\n"
                                         "\"Zdrzanie\"=\"15\"\r\n");
    const auto r = [&] {
        test::ScopedEnv settings("XDG_CONFIG_HOME", config.path());
        return d.run({"validate", "--tariff", "t.tfa", "--explain"});
    }();
#endif
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("\n2\t2\t") + 1),
              "1\t1\t3\t300\t2\t200\n\tcauses: login correction Zdrzanie 15 s added to the duration\n");
}

TEST(CliTest, CompareIsATableOfEveryTariff)
{
    ExplainDir d;
    // By the minute 7 impulses for 7,00 Sk; by the half-minute 12 for 3,60 Sk; logged 15 for 13,89 Sk.
    const auto text = d.run({"compare"});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, "tariff  impulses     price  difference\n"
                        "o.tfa         12   3,60 Sk   -10,29 Sk  cheapest\n"
                        "t.tfa          7   7,00 Sk    -6,89 Sk\n"
                        "logged        15  13,89 Sk\n");
    // The CSV keeps the --tariff order, uses decimal points, and leaves the logged line's
    // difference and flag cells empty.
    const auto csv = d.run({"compare", "--format", "csv", "--tariff", "t.tfa", "--tariff", "o.tfa"});
    EXPECT_EQ(csv.code, 0);
    EXPECT_EQ(csv.out, "tariff,impulses,price,difference,cheapest\n"
                       "t.tfa,7,7.00,-6.89,\n"
                       "o.tfa,12,3.60,-10.29,cheapest\n"
                       "logged,15,13.89,,\n");

    // A tariff that cannot be read is listed as such, after its message, and the exit code is 2.
    const auto missing =
        d.run({"compare", "--format", "csv", "--tariff", "none, \"x\".tfa", "--tariff", "t.tfa"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "Chyba pri otvoreni súboru " + d.dir.file("none, \"x\".tfa") + "\n");
    // A name with a comma and quotes is quoted, with each quote doubled. With the other tariff
    // unreadable, t.tfa is the cheapest by default.
    EXPECT_EQ(missing.out, "tariff,impulses,price,difference,cheapest\n"
                           "\"none, \"\"x\"\".tfa\",,,,cannot be read\n"
                           "t.tfa,7,7.00,-6.89,cheapest\n"
                           "logged,15,13.89,,\n");

    test::TempDir empty;
    empty.write("evidor.log", "");
    // A folder without any .tfa file and without --tariff has nothing to compare, so the run exits
    // with 2.
    const auto noTariffs = cli({"compare", "--dir", empty.path()});
    EXPECT_EQ(noTariffs.code, 2);
    EXPECT_EQ(noTariffs.err, "evidor-cli: no tariff files (*.tfa) in " + empty.path() +
                                 "; name them with --tariff NAME.tfa\n");
}

TEST(CliTest, StatsRoundingAddsTheUnusedImpulseTimePerBand)
{
    ChartDir d;
    const auto plain = cli(d.args("stats", {"--month", "5"}));
    const auto r = cli(d.args("stats", {"--month", "5", "--rounding"}));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    // 1:45:30 by the minute leaves 30 s of the last impulse (0,50 Sk); the weekend impulse that
    // begins at the end of 23:59:00-00:01:00 is paid whole, 120 s for 0,50 Sk.
    EXPECT_EQ(r.out, plain.out + "rounding\t1\t00:00:00-23:59:59\t30\t50\n"
                                 "rounding\t2\tweekend\t120\t50\n");
}

TEST(CliTest, HolidaysAreTheYearsDaysOffInTheHolidayFilesOwnBytes)
{
    const auto r = cli({"holidays", "--year", "2026"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    const char* lines[] = {
        "01.01.2026   Deň vzniku Slovenskej republiky",
        "06.01.2026   Zjavenie Pána (Traja králi)",
        "03.04.2026   Veľký piatok",
        "06.04.2026   Veľkonočný pondelok",
        "01.05.2026   Sviatok práce",
        "05.07.2026   Sviatok svätého Cyrila a svätého Metoda",
        "29.08.2026   Výročie Slovenského národného povstania",
        "01.11.2026   Sviatok Všetkých svätých",
        "24.12.2026   Štedrý deň",
        "25.12.2026   Prvý sviatok vianočný",
        "26.12.2026   Druhý sviatok vianočný",
    };
    std::string expected;
    // The expected output is in Windows-1250 with CRLF line ends, the holiday file's own bytes;
    // utf8ToCp1250 gives back the converted text.
    for (const char* line : lines)
        expected += *utf8ToCp1250(line) + "\r\n";
    EXPECT_EQ(r.out, expected);

    // Appended to a holiday file, the output is read as that year's entries after the others.
    test::TempDir dir;
    // An entry of 2025 goes first, then the output, which must read as 11 more entries.
    dir.write("sviatky.dat", "24.12.2025   \x8Atedr\xFD de\xF2\r\n" + r.out);
    test::RecordingPrompts prompts;
    const auto entries = NacitajSviatky(sviatkyPath(dir.path()), prompts);
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[0].nazov, "Štedrý deň");
    // Index 6 is the fifth entry of 2026, since index 0 is the 2025 line.
    EXPECT_EQ(entries[6].displayLine(), "05.07.2026   Sviatok svätého Cyrila a svätého Metoda");

    // A year the law changed in: 17 November is a day off in 2024 and no longer in 2025.
    EXPECT_NE(cli({"holidays", "--year", "2024"}).out.find("17.11.2024"), std::string::npos);
    EXPECT_EQ(cli({"holidays", "--year", "2025"}).out.find("17.11.2025"), std::string::npos);
}

TEST(CliTest, HolidaysRefuseOtherOptionsAndYearsWithoutRules)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* err;
    };
    // The rules cover 1993 to 2099, while --year itself accepts 1000 to 9999. Only syntax errors
    // add the usage hint.
    const Case cases[] = {
        {{"holidays", "--year", "1992"},
         "evidor-cli: the holidays are known for the years 1993 to 2099, not 1992\n"},
        {{"holidays", "--year", "2100"},
         "evidor-cli: the holidays are known for the years 1993 to 2099, not 2100\n"},
        {{"holidays", "--year", "20x6"},
         "evidor-cli: invalid value '20x6' for --year (expected 1000..9999)\nTry 'evidor-cli --help'.\n"},
        {{"holidays", "--year"}, "evidor-cli: option --year needs a value\nTry 'evidor-cli --help'.\n"},
        {{"holidays", "--year", "2026", "--dir", "."},
         "evidor-cli: holidays takes only --year, not '--dir'\nTry 'evidor-cli --help'.\n"},
    };
    for (const Case& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, 2) << c.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // Without --year, the current year's, which is always within the rules' years here.
    const auto now = cli({"holidays"});
    EXPECT_EQ(now.code, 0);
    // Looks for a date of the current year followed by the three blanks before a holiday's name.
    EXPECT_NE(now.out.find("." + std::to_string(localToday().year) + "   "), std::string::npos);
}
