// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/Compare.h"

#include "stats/Period.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "tariff/Tarifa.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace evidor;
using evidor::test::RecordingPrompts;
using evidor::test::TempDir;

namespace {

TPasmo allDay(int length, int price, bool weekend = false)
{
    return {0.0, timeOfDay(23, 59, 59), price, length, weekend};
}

struct Program
{
    TempDir dir;
    RecordingPrompts prompts;
    ConnectionLog log;
    PeriodResult period;

    explicit Program(const std::string& lines)
    {
        dir.write("sviatky.dat", "");
        dir.write("evidor.log", lines);
        log = LoadLog(dir.path(), prompts);
    }
    void tariff(const std::string& name, const std::vector<TPasmo>& bands)
    {
        dir.write(name, *encodeTarifa(TTarifa{"test", bands}, static_cast<int>(bands.size())));
    }
    TariffComparison compare(const std::vector<std::string>& names, int month = 5)
    {
        period = ShowPeriod(log, static_cast<std::uint16_t>(month), 2000, slovakRegional());
        return compareTariffs(dir.path(), names, log, period.rows, slovakRegional(), prompts);
    }
};

// A Tuesday of 2 minutes and a Saturday of 10 minutes, logged as 3 impulses for 3,00 Sk and
// 2 for 1,00 Sk; one June connection outside the period.
const char* kLog = "02.05.2000 10:00:00 Ut 0:02:00 300 3 0 0 1 1 A\n"
                   "06.05.2000 10:00:00 So 0:10:00 100 2 0 0 1 1 B\n"
                   "06.06.2000 10:00:00 Ut 0:10:00 100 2 0 0 1 1 C\n";

} // namespace

TEST(CompareTest, EachTariffOverTheSameConnections)
{
    Program p(kLog);
    p.tariff("minute.tfa", {allDay(60, 100), allDay(300, 50, true)});
    p.tariff("half.tfa", {allDay(30, 40), allDay(60, 20, true)});
    p.tariff("same.tfa", {allDay(60, 100), allDay(300, 50, true)});
    const TariffComparison c = p.compare({"minute.tfa", "half.tfa", "same.tfa"});
    EXPECT_TRUE(p.prompts.events.empty());
    EXPECT_EQ(c.connections, 2);
    EXPECT_EQ(c.loggedImpulses, 5);
    EXPECT_EQ(c.loggedPrice, 400);
    ASSERT_EQ(c.costs.size(), 3u);
    // 2 minutes by the minute: 3 impulses; 10 weekend minutes in 5-minute steps: 3.
    EXPECT_EQ(c.costs[0].tariff, "minute.tfa");
    EXPECT_TRUE(c.costs[0].priced);
    EXPECT_EQ(c.costs[0].impulses, 6);
    EXPECT_EQ(c.costs[0].price, 450);
    // Half-minutes: 5 impulses of 0,40; weekend minutes: 11 of 0,20.
    EXPECT_EQ(c.costs[1].impulses, 16);
    EXPECT_EQ(c.costs[1].price, 420);
    EXPECT_EQ(c.cheapest(), std::vector<std::size_t>{1});

    // Equal prices are all the cheapest.
    EXPECT_EQ(p.compare({"minute.tfa", "same.tfa"}).cheapest(), (std::vector<std::size_t>{0, 1}));
}

TEST(CompareTest, ATariffWithoutWeekendBandBorrowsNone)
{
    Program p(kLog);
    p.tariff("minute.tfa", {allDay(60, 100), allDay(300, 50, true)});
    p.tariff("workdays.tfa", {allDay(60, 100)});
    const TariffComparison c = p.compare({"minute.tfa", "workdays.tfa"});
    // The Saturday has no impulse length under the second tariff: one impulse at no price,
    // and the user is told, not the first tariff's weekend band.
    EXPECT_EQ(c.costs[1].impulses, 4);
    EXPECT_EQ(c.costs[1].price, 300);
    ASSERT_EQ(p.prompts.shown.size(), 1u);
    EXPECT_NE(p.prompts.shown[0].text.find("nemá víkendové pásmo"), std::string::npos)
        << p.prompts.shown[0].text;
}

TEST(CompareTest, UnreadableFilesAreNotPriced)
{
    Program p(kLog);
    p.tariff("minute.tfa", {allDay(60, 100), allDay(300, 50, true)});
    TariffComparison c = p.compare({"none.tfa", "minute.tfa"});
    EXPECT_FALSE(c.costs[0].priced);
    EXPECT_TRUE(c.costs[1].priced);
    EXPECT_EQ(c.cheapest(), std::vector<std::size_t>{1});

    // Without the holidays no tariff's figures are its own.
    std::filesystem::remove(p.dir.file("sviatky.dat"));
    c = p.compare({"minute.tfa"});
    EXPECT_FALSE(c.costs[0].priced);
    EXPECT_TRUE(c.cheapest().empty());

    // An empty period reads nothing and has no cheapest.
    c = p.compare({"minute.tfa"}, 7);
    EXPECT_TRUE(c.emptyPeriod);
    EXPECT_TRUE(c.costs[0].priced);
    EXPECT_EQ(c.connections, 0);
    EXPECT_TRUE(c.cheapest().empty());
}
