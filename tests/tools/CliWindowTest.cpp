// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's chart is the charts window's chart: same scene set-up, same pass, same
// size, so the same picture.
#include "Cli.h"
#include "support/FlatTariff.h"
#include "support/RecordingPrompts.h"
#include "support/SystemLocale.h"
#include "support/TempDir.h"
#include "tariff/Tarifa.h"
#include "ui/Grafy.h"
#include "ui/Main.h"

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
    dir.write("evidor.log", "02.05.2000 10:20:00 Ut 1:45:30 1 1 0 0 1 1 Slots\n"
                            "06.05.2000 23:59:00 So 0:02:00 1 1 0 0 1 1 Midnight\n"
                            "09.05.2000 07:15:00 Ut 0:30:00 1 1 0 0 1 1 Morning\n"
                            "15.06.2000 21:00:00 Št 0:01:00 1 1 0 0 1 1 June\n");
    test::RecordingPrompts prompts;
    MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = slovakRegional();
    ctx.programDir = dir.path();
    ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
    ctx.readKontrola = [] { return false; };
    ctx.readTarif = [] { return std::string("t.tfa"); };
    TfMain fMain(std::move(ctx));
    fMain.show();
    ChartStatistics statistics;
    TfGrafy g(fMain, statistics);
    g.show();
    EXPECT_EQ(g.Graf->size(), GrafChart::kFormSize);

    for (int kind = 0; kind < kChartKindCount; ++kind) {
        SCOPED_TRACE(kind);
        g.ComboBox1->setCurrentIndex(kind);
        g.ComboBox1Change();
        for (const char* name : {"c.wmf", "c.png"}) {
            std::ostringstream out, err;
            const int code =
                runCli({"chart", "--dir", dir.path(), "--year", "2000", "--month", "5", "--locale", "sk",
                        "--tariff", "t.tfa", "--kind", std::to_string(kind), "--out", dir.file(name)},
                       out, err);
            ASSERT_EQ(code, 0) << err.str();
        }
        EXPECT_EQ(dir.read("c.wmf"), g.Graf->toMetafile());
        const QImage png(QString::fromStdString(dir.file("c.png")));
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
                  g.Graf->toImage().convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(prompts.texts().empty());
}

TEST(CliWindowTest, BothTakeTheSystemsRegionalFormatsFromOnePlace)
{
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
    for (const Case c : {Case{"C", "1235.56 Sk"}, Case{"sk_SK.UTF-8", "1 235,56 Sk"}}) {
        SCOPED_TRACE(c.lcAll);
        test::ScopedEnv env;
        env.set("LOCPATH", locales).set("LC_ALL", c.lcAll);

        std::ostringstream out, err;
        ASSERT_EQ(runCli({"totals", "--dir", dir.path(), "--month", "5", "--year", "2000"}, out, err), 0)
            << err.str();

        // The window as the program starts it.
        test::RecordingPrompts prompts;
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = systemRegional();
        ctx.programDir = dir.path();
        ctx.now = [] { return QDateTime(QDate(2000, 5, 20), QTime(9, 0)); };
        ctx.readKontrola = [] { return false; };
        ctx.readTarif = [] { return std::string(); };
        TfMain fMain(std::move(ctx));
        std::string fromWindow;
        const std::pair<const char*, const char*> labels[] = {
            {"Zúčtovacie obdobie :", "Obdobie"},       {"Celkový čas :", "lCelkovyCas"},
            {"Celkový počet impulzov :", "Impulzy"},   {"Celková suma :", "CelkovaSuma"},
            {"Celkovo prijaté :", "CelkovoPrijate"},   {"Celkovo odoslané :", "CelkovoOdoslane"},
            {"Priemerná rýchlosť :", "PriemRychlost"},
        };
        for (const auto& [title, name] : labels)
            fromWindow += std::string(title) + "\t" +
                          fMain.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString() + "\n";
        EXPECT_EQ(out.str(), fromWindow);
        EXPECT_NE(out.str().find(std::string("Celková suma :\t") + c.suma + "\n"), std::string::npos)
            << out.str();
    }
}
