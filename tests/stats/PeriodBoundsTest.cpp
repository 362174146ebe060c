// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/PeriodBounds.h"
#include "platform/OwnSettings.h"
#include "stats/Period.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace evidor;

namespace {

// Parses a "YYYY-MM-DD HH:MM:SS" text for a test case. A bad literal fails the test with its text
// and yields a default WallClock, so the remaining checks still run.
WallClock at(const char* text)
{
    const auto t = parseWallClock(text);
    EXPECT_TRUE(t) << text;
    return t.value_or(WallClock{});
}

} // namespace

TEST(PeriodBoundsTest, BoundsOfMonthsAndYears)
{
    // Month 0 is the whole year, and day is the billing day. A period runs from that day at
    // 00:00:00 to the second before the same day of the next month or year: {12, 2000, 15} ends on
    // 2001-01-14, and {2, 2000, 1} ends on the 29th.
    struct Case
    {
        int month, year, day;
        const char *from, *to;
    } cases[] = {
        {5, 2000, 1, "2000-05-01 00:00:00", "2000-05-31 23:59:59"},
        {2, 2000, 1, "2000-02-01 00:00:00", "2000-02-29 23:59:59"},
        {0, 2001, 1, "2001-01-01 00:00:00", "2001-12-31 23:59:59"},
        {5, 2000, 15, "2000-05-15 00:00:00", "2000-06-14 23:59:59"},
        {12, 2000, 15, "2000-12-15 00:00:00", "2001-01-14 23:59:59"},
        {1, 2001, 28, "2001-01-28 00:00:00", "2001-02-27 23:59:59"},
        {0, 2000, 15, "2000-01-15 00:00:00", "2001-01-14 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year) + " D=" + std::to_string(c.day));
        const PeriodBounds b = periodBounds(c.month, c.year, c.day);
        EXPECT_EQ(periodFromText(b), c.from);
        EXPECT_EQ(periodToText(b), c.to);
    }
    EXPECT_EQ(periodSeconds(periodBounds(0, 2000, 15)), 366 * 86400); // 29.02.2000 inside
    // The 2001 year with day 15 runs from 15.01.2001 to 14.01.2002 and holds no 29 February, so it
    // is one day shorter.
    EXPECT_EQ(periodSeconds(periodBounds(0, 2001, 15)), 365 * 86400);
}

// A month's price of 100,00 Sk at the rate so far; a day is 86 400 s even where the clocks change.
TEST(PeriodBoundsTest, EstimateOfThePeriodThatHoldsNow)
{
    // The estimate is price × period length ÷ time passed, rounded half away from zero. A third of
    // May (10 days 8 hours, 892 800 of 2 678 400 s) turns 1000 into 3000. Price 1 after 2 of 31
    // days gives 15,5, rounded to 16. With day 15, 16 of December's 31 days give 10000 × 31 ÷ 16 =
    // 19375. From 15.01.2000 to 24.04.2000 is 100 of 366 days.
    struct Case
    {
        const char* what;
        int month, year, day;
        std::int64_t price;
        const char* now;
        // nullopt means no estimate is given: within the first hour, and for a period that has not
        // begun or has already ended.
        std::optional<std::int64_t> estimate;
    } cases[] = {
        {"the first hour: none", 5, 2000, 1, 10000, "2000-05-01 00:59:59", std::nullopt},
        {"the first hour has passed", 5, 2000, 1, 100, "2000-05-01 01:00:00", 100 * 31 * 24},
        {"a 28-day month, its middle", 2, 2001, 1, 10000, "2001-02-15 00:00:00", 20000},
        {"a 30-day month, its middle", 4, 2000, 1, 10000, "2000-04-16 00:00:00", 20000},
        {"a 31-day month, its middle", 5, 2000, 1, 10000, "2000-05-16 12:00:00", 20000},
        {"a 31-day month, a third", 5, 2000, 1, 1000, "2000-05-11 08:00:00", 3000},
        {"the last second", 5, 2000, 1, 2678399, "2000-05-31 23:59:59", 2678400},
        {"15,5 hundredths rounded up", 5, 2000, 1, 1, "2000-05-03 00:00:00", 16},
        {"-15,5 hundredths rounded away from zero", 5, 2000, 1, -1, "2000-05-03 00:00:00", -16},
        {"the period has ended", 5, 2000, 1, 10000, "2000-06-01 00:00:00", std::nullopt},
        {"a finished period", 4, 2000, 1, 10000, "2000-05-16 12:00:00", std::nullopt},
        {"a future period", 6, 2000, 1, 0, "2000-05-16 12:00:00", std::nullopt},
        {"nothing paid yet", 5, 2000, 1, 0, "2000-05-16 12:00:00", 0},
        // The clocks go forward on 31.03.2024 and back on 27.10.2024; the log's clock is the
        // wall clock, so the day keeps its 86 400 s.
        {"March with the change, after it", 3, 2024, 1, 10000, "2024-03-31 12:00:00", 10164},
        {"October with the change, its middle", 10, 2024, 1, 10000, "2024-10-16 12:00:00", 20000},
        {"billing day 15 across the year's end", 12, 2000, 15, 10000, "2000-12-31 00:00:00", 19375},
        {"billing day 15, into January", 12, 2000, 15, 10000, "2001-01-14 23:59:59", 10000},
        {"billing day 15, January 15 is the next period", 12, 2000, 15, 10000, "2001-01-15 00:00:00",
         std::nullopt},
        {"billing day 15, the whole year", 0, 2000, 15, 36600, "2000-04-24 00:00:00", 36600 * 366 / 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is measured against the bounds periodBounds gives, so a billing day other than
        // 1 shifts both ends.
        EXPECT_EQ(periodEstimate(c.price, periodBounds(c.month, c.year, c.day), at(c.now)), c.estimate);
    }
}

TEST(PeriodBoundsTest, RoundsOnTheExactQuotient)
{
    // 10000 × 31 × 86 400 ÷ (30 × 86 400 + 43 200) = 10 163,93...: the fraction decides.
    EXPECT_EQ(periodEstimate(10000, periodBounds(5, 2000, 1), at("2000-05-31 12:00:00")), 10164);
    // A year's price near the int32 limit does not overflow the product.
    EXPECT_EQ(periodEstimate(2147483647, periodBounds(0, 2000, 1), at("2000-07-02 00:00:00")),
              std::int64_t{2147483647} * 2);
}

TEST(PeriodBoundsTest, ABillingDayMovesTheDaysBeforeItToThePeriodBefore)
{
    struct Case
    {
        const char* date;
        int day;
        MonthOfYear month;
        PeriodKey inside;
        // inside holds the date and outside does not; a key with month 0 is a whole billing year.
        PeriodKey outside;
    } cases[] = {
        {"14.05.2000", 15, {4, 2000}, {4, 2000, 15}, {5, 2000, 15}},
        {"15.05.2000", 15, {5, 2000}, {5, 2000, 15}, {4, 2000, 15}},
        {"14.01.2001", 15, {12, 2000}, {0, 2000, 15}, {0, 2001, 15}},
        {"14.01.2001", 15, {12, 2000}, {12, 2000, 15}, {1, 2001, 15}},
        {"01.01.2001", 1, {1, 2001}, {0, 2001, 1}, {12, 2000, 1}},
        {"28.02.2001", 28, {2, 2001}, {2, 2001, 28}, {1, 2001, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " D=" + std::to_string(c.day));
        // The dates are DD.MM.YYYY texts read with Slovak regional settings; the dereference
        // expects each literal to parse.
        const CivilDate d = *parseDate(c.date, slovakRegional());
        // Before the billing day, a date belongs to the month before: 14.05.2000 with day 15 is
        // April, and 14.01.2001 is December 2000, so it also falls in the year 2000.
        EXPECT_EQ(billingMonthOf(d, c.day), c.month);
        EXPECT_TRUE(dateInPeriod(c.date, c.inside));
        EXPECT_FALSE(dateInPeriod(c.date, c.outside));
    }
    // With day 1 the day is not read, as before; with another it must be digits.
    EXPECT_TRUE(dateInPeriod("xx.05.2000", {5, 2000, 1}));
    // With day 15, the unreadable day cannot be compared with the billing day, so the date is
    // outside.
    EXPECT_FALSE(dateInPeriod("xx.05.2000", {5, 2000, 15}));
}

TEST(PeriodBoundsTest, LabelNamesTheDaysOnlyForAnotherBillingDay)
{
    EXPECT_EQ(periodLabel(5, 2000, 1), "Máj  2000");
    EXPECT_EQ(periodLabel(0, 2000, 1), "Celý rok 2000");
    // Any day other than 1 adds the first and last day as DD.MM.; for December the end falls in
    // January, and for the year the range is 15.01.–14.01.
    EXPECT_EQ(periodLabel(5, 2000, 15), "Máj  2000 (15.05.–14.06.)");
    EXPECT_EQ(periodLabel(12, 2000, 15), "December  2000 (15.12.–14.01.)");
    EXPECT_EQ(periodLabel(0, 2000, 15), "Celý rok 2000 (15.01.–14.01.)");
}

TEST(PeriodBoundsTest, LimitIsExceededByTheEstimateOrThePriceSoFar)
{
    // In these cases the first argument acts as the estimate, the second as the price so far and
    // the third as the limit. No limit gives nullopt, an estimate equal to the limit is not over
    // it, and one hundredth more is.
    EXPECT_EQ(amountOverLimit(20000, 10000, std::nullopt), std::nullopt);
    EXPECT_EQ(amountOverLimit(20000, 10000, 20000), std::nullopt);
    EXPECT_EQ(amountOverLimit(20001, 10000, 20000), 1);
    // With no estimate, the price so far is measured against the limit: 25000 − 20000 = 5000.
    EXPECT_EQ(amountOverLimit(std::nullopt, 25000, 20000), 5000);
    const RegionalSettings sk = slovakRegional();
    // Hundredths are written as crowns, with a space between thousands and a comma before the
    // fraction. The over-limit part appears only when an amount over the limit is given.
    EXPECT_EQ(estimateText(123456, std::nullopt, 200000, sk), "1 234,56 Sk");
    EXPECT_EQ(estimateText(123456, 23456, 100000, sk), "1 234,56 Sk, o 234,56 Sk nad limit 1 000,00 Sk");
}

TEST(PeriodBoundsTest, WallClockTextsAndAmounts)
{
    // The seconds count from midnight: 23:59:59 is 86 399, and 29.02.2000 is a real date.
    EXPECT_EQ(parseWallClock("2000-02-29 23:59:59"), (WallClock{{2000, 2, 29}, 86399}));
    // Each bad text breaks one rule: 29.02.2001 does not exist, hour 24, month 13 and minute 60
    // are out of range, the time is required, the separator must be one space, and no leading
    // space is allowed.
    for (const char* bad : {"2001-02-29 00:00:00", "2000-05-01 24:00:00", "2000-05-01", "2000-05-01T00:00:00",
                            "2000-13-01 00:00:00", "2000-05-01 00:60:00", " 2000-05-01 00:00:00"})
        EXPECT_EQ(parseWallClock(bad), std::nullopt) << bad;
    // Crowns parse to hundredths. A space may separate thousands, and either a comma or a dot may
    // start the fraction: "1000.5" gives 100050.
    EXPECT_EQ(parseCrowns("1 000,50"), 100050);
    EXPECT_EQ(parseCrowns("1000.5"), 100050);
    EXPECT_EQ(parseCrowns("250"), 25000);
    // Rejected: empty text, three digits after the comma, two commas, a sign, letters, and a too
    // large amount.
    for (const char* bad : {"", "1,234", "1,2,3", "-5", "abc", "99999999999"})
        EXPECT_EQ(parseCrowns(bad), std::nullopt) << bad;
}

TEST(PeriodBoundsTest, SettingsArePerFolderAndOnlyWhatDiffersIsWritten)
{
    test::TempDir dir;
    const std::string ini = dir.file("evidor.ini");
    const std::string a = dir.file("a"), b = dir.file("b");
    // A folder with nothing stored gets the default settings.
    EXPECT_EQ(billingSettings(ini, a), BillingSettings{});
    // nullopt means the write succeeded. Settings are kept per folder, so b stays at the defaults.
    ASSERT_EQ(rememberBillingSettings(ini, a, {15, 50000}), std::nullopt);
    EXPECT_EQ(billingSettings(ini, a), (BillingSettings{15, 50000}));
    EXPECT_EQ(billingSettings(ini, b), BillingSettings{});
    // Storing the defaults leaves no keys for the folder in the file, as the two reads below
    // check.
    ASSERT_EQ(rememberBillingSettings(ini, a, {}), std::nullopt);
    EXPECT_EQ(OwnSettings::read(ini).folderValue(a, kBillingDayKey), std::nullopt);
    EXPECT_EQ(OwnSettings::read(ini).folderValue(a, kLimitKey), std::nullopt);

    // Values a person typed into the file that do not fit count as not set.
    OwnSettings own;
    // Writing through OwnSettings directly puts the raw texts "29" and "-1" in the file.
    own.setFolderValue(a, kBillingDayKey, "29");
    own.setFolderValue(a, kLimitKey, "-1");
    ASSERT_EQ(own.write(ini), std::nullopt);
    EXPECT_EQ(billingSettings(ini, a), BillingSettings{});
}
