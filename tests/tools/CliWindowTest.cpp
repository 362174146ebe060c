// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's chart is the charts window's chart: same scene set-up, same pass, same
// size, so the same picture.
#include "Cli.h"
#include "SampleData.h"
#include "platform/OwnSettings.h"
#include "stats/PeriodBounds.h"
#include "stats/TotalsLines.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/ScopedEnv.h"
#include "support/SystemLocale.h"
#include "support/TempDir.h"
#include "tariff/Tarifa.h"
#include "ui/Grafy.h"
#include "ui/Main.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <sstream>

using namespace evidor;

TEST(CliWindowTest, ChartOfEveryKindIsTheWindowsChart)
{
    test::TempDir dir;
    test::writeTariff(dir);
    // Four log lines: two in early May, one at 23:59 on 6 May whose two minutes run past midnight,
    // and one in June, after the May period the chart asks for.
    dir.write("evidor.log", "02.05.2000 10:20:00 Ut 1:45:30 1 1 0 0 1 1 Slots\n"
                            "06.05.2000 23:59:00 So 0:02:00 1 1 0 0 1 1 Midnight\n"
                            "09.05.2000 07:15:00 Ut 0:30:00 1 1 0 0 1 1 Morning\n"
                            "15.06.2000 21:00:00 Št 0:01:00 1 1 0 0 1 1 June\n");
    test::RecordingPrompts prompts;
    MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = slovakRegional();
    ctx.programDir = dir.path();
    // A fixed clock keeps the window's idea of today independent of when the test runs.
    ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
    ctx.readKontrola = [] { return false; };
    // The window reads the same tariff name the command is given with --tariff, so both price the
    // calls alike.
    ctx.readTarif = [] { return std::string("t.tfa"); };
    TfMain fMain(std::move(ctx));
    fMain.show();
    ChartStatistics statistics;
    TfGrafy g(fMain, statistics);
    g.show();
    // The picture depends on the chart's size, so the window must draw at the form size the
    // command line draws at.
    EXPECT_EQ(g.Graf->size(), GrafChart::kFormSize);

    // The same number is the combo box index and the --kind argument, so index i must mean the
    // same chart on both sides.
    for (int kind = 0; kind < kChartKindCount; ++kind) {
        SCOPED_TRACE(kind);
        g.ComboBox1->setCurrentIndex(kind);
        // setCurrentIndex emits no change when the index is already current (kind 0 at the start),
        // so the handler is called directly to redraw the chart for this kind.
        g.ComboBox1Change();
        // Only the output name differs between the two runs, so its extension alone decides
        // between the metafile and the PNG.
        for (const char* name : {"c.wmf", "c.png"}) {
            std::ostringstream out, err;
            const int code =
                runCli({"chart", "--dir", dir.path(), "--year", "2000", "--month", "5", "--locale", "sk",
                        "--tariff", "t.tfa", "--kind", std::to_string(kind), "--out", dir.file(name)},
                       out, err);
            // A failed run stops this kind at once and prints the command's error stream; the
            // files compared below would otherwise be missing or left from the previous kind.
            ASSERT_EQ(code, 0) << err.str();
        }
        // The metafile is compared byte for byte with the window's own serialisation.
        EXPECT_EQ(dir.read("c.wmf"), g.Graf->toMetafile());
        const QImage png(QString::fromStdString(dir.file("c.png")));
        // Both images are converted to RGB32 first, so only the pixels count and not the format
        // the PNG was loaded in.
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
                  g.Graf->toImage().convertToFormat(QImage::Format_RGB32));
    }
    // Neither the window nor the commands may have asked or warned anything.
    EXPECT_TRUE(prompts.texts().empty());
}

TEST(CliWindowTest, BothTakeTheSystemsRegionalFormatsFromOnePlace)
{
    // LOCPATH is pointed at this directory of locales below; without it the Slovak case could not
    // run.
    const std::string locales = test::slovakLocales();
    ASSERT_FALSE(locales.empty());
    test::TempDir dir;
    dir.write("evidor.log", "02.05.2000 10:20:00 Ut 1:45:30 123456 17 2048 5000000 28800 50 A\n"
                            "09.05.2000 07:15:00 Ut 0:30:00 100 1 0 0 33600 40 B\n");
    struct Case
    {
        const char* lcAll;
        const char* suma; ///< the price total as both must show it
    };
    // Worked example: the total 1235.56 prints as "1235.56 Sk" under C (no grouping, decimal
    // point) and as "1 235,56 Sk" under Slovak (space grouping, decimal comma).
    for (const Case c : {Case{"C", "1235.56 Sk"}, Case{"sk_SK.UTF-8", "1 235,56 Sk"}}) {
        SCOPED_TRACE(c.lcAll);
        // env lives for one pass of the loop, so each case sets its own LOCPATH and LC_ALL.
        test::ScopedEnv env;
        env.set("LOCPATH", locales).set("LC_ALL", c.lcAll);

        std::ostringstream out, err;
        // No --locale is passed, so the command too must take its formats from the environment.
        ASSERT_EQ(runCli({"totals", "--dir", dir.path(), "--month", "5", "--year", "2000"}, out, err), 0)
            << err.str();

        // The window as the program starts it.
        test::RecordingPrompts prompts;
        MainContext ctx;
        ctx.prompts = &prompts;
        // systemRegional is read here, after LC_ALL has been set for this case.
        ctx.regional = systemRegional();
        ctx.programDir = dir.path();
        ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
        ctx.readKontrola = [] { return false; };
        ctx.readTarif = [] { return std::string(); };
        TfMain fMain(std::move(ctx));
        std::string fromWindow;
        // Each pair is the title the command prints and the object name of the label holding the
        // window's value, in the order the command prints them.
        const std::pair<const char*, const char*> labels[] = {
            {"Zúčtovacie obdobie :", "Obdobie"},       {"Celkový čas :", "lCelkovyCas"},
            {"Celkový počet impulzov :", "Impulzy"},   {"Celková suma :", "CelkovaSuma"},
            {"Celkovo prijaté :", "CelkovoPrijate"},   {"Celkovo odoslané :", "CelkovoOdoslane"},
            {"Priemerná rýchlosť :", "PriemRychlost"},
        };
        // Rebuilds the command's output from the window, one "title<TAB>value" line per label,
        // such as "Celková suma :\t1 235,56 Sk".
        for (const auto& [title, name] : labels)
            fromWindow += std::string(title) + "\t" +
                          fMain.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString() + "\n";
        EXPECT_EQ(out.str(), fromWindow);
        // Agreement alone is not enough: the total must also be in this case's format, so a wrong
        // format shared by both still fails.
        EXPECT_NE(out.str().find(std::string("Celková suma :\t") + c.suma + "\n"), std::string::npos)
            << out.str();
    }
}

// With the billing day 15 and a limit in Evidor's settings, every entry of a year lists the same
// rows, totals and estimate in the window and on the command line, which read the same file.
TEST(CliWindowTest, BothListTheBillingPeriodsOfAYearAlike)
{
    test::TempDir dir, config;
    test::ScopedEnv env;
    // Both configuration variables point at the temporary directory, the XDG one used on Linux and
    // APPDATA on Windows.
    env.set("XDG_CONFIG_HOME", config.path()).set("APPDATA", config.path());
    {
        // The generator gets its own recorder, apart from the one given to the window.
        test::RecordingPrompts quiet;
        sample::Options o;
        o.dir = dir.path();
        o.years = 2;
        o.end = {2001, 2, 28};
        ASSERT_EQ(sample::generate(o, quiet).error, "");
    }
    // Billing day 15 and a limit of 30000, which the estimate check below shows as 300,00 Sk;
    // nullopt means the settings were stored without error.
    ASSERT_EQ(rememberBillingSettings(ownSettingsPath(), dir.path(), {15, 30000}), std::nullopt);
    // The same moment as ctx.now, so the command makes its estimate as of the window's today.
    const char* asOf = "2000-08-20 12:00:00";

    test::RecordingPrompts prompts;
    MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = slovakRegional();
    ctx.programDir = dir.path();
    ctx.now = [] { return QDateTime(QDate(2000, 8, 20), QTime(12, 0)); };
    ctx.readKontrola = [] { return false; };
    ctx.readBillingSettings = [](const std::string& d) { return billingSettings(ownSettingsPath(), d); };
    TfMain fMain(std::move(ctx));
    // With today 20.08.2000 the window opens on index 8, August.
    EXPECT_EQ(fMain.ComboBox1->currentIndex(), 8);

    int estimates = 0;
    // Month 0 is the whole year and 1 to 12 are the months; the same number goes to the combo box
    // and to --month.
    for (int month = 0; month <= 12; ++month) {
        SCOPED_TRACE(month);
        fMain.ComboBox1->setCurrentIndex(month);
        // Runs either command on the month of this pass with the same year, locale and moment and
        // returns what it printed.
        auto run = [&](const char* command) {
            std::ostringstream out, err;
            EXPECT_EQ(runCli({command, "--dir", dir.path(), "--month", std::to_string(month), "--year",
                              "2000", "--locale", "sk", "--as-of", asOf},
                             out, err),
                      0)
                << err.str();
            return out.str();
        };
        std::string totals;
        // kTotalsTitles and names are in the same order, so index i pairs a printed title with its
        // label.
        for (std::size_t i = 0; i < kTotalsTitles.size(); ++i) {
            static const char* const names[] = {"Obdobie",      "lCelkovyCas",    "Impulzy",
                                                "CelkovaSuma",  "CelkovoPrijate", "CelkovoOdoslane",
                                                "PriemRychlost"};
            totals += std::string(kTotalsTitles[i]) + "\t" +
                      fMain.findChild<QLabel*>(QString::fromLatin1(names[i]))->text().toStdString() + "\n";
        }
        // The estimate label is empty when there is no estimate; then the command must print no
        // estimate line either.
        const std::string odhad = fMain.lOdhad->text().toStdString();
        if (!odhad.empty()) {
            ++estimates;
            // The label begins with the title and one more character, both cut off: with a title
            // of n characters the value starts at n + 1.
            totals += std::string(kEstimateTitle) + "\t" +
                      odhad.substr(std::string(kEstimateTitle).size() + 1) + "\n";
        }
        EXPECT_EQ(run("totals"), totals);

        std::string rows;
        // An empty period is the header and one empty row in both.
        for (int r = 0; r < fMain.StringGrid1->rowCount(); ++r)
            for (int c = 0; c < 10; ++c)
                rows += fMain.StringGrid1->cell(c, r).toStdString() + (c == 9 ? "\n" : "\t");
        EXPECT_EQ(run("rows"), rows);
    }
    // August's period and the year hold 20.08.; August's estimate goes over 300,00 Sk.
    EXPECT_EQ(estimates, 2);
    fMain.ComboBox1->setCurrentIndex(8);
    // Back on August, its estimate text must say it goes over the limit.
    EXPECT_NE(fMain.lOdhad->text().indexOf("nad limit"), -1) << fMain.lOdhad->text().toStdString();
}
