// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Regional.h"
#include "support/SystemLocale.h"

#include <clocale>

#include <gtest/gtest.h>

using namespace evidor;

// Checks that the regional formatting and parsing functions follow the Slovak conventions from
// slovakRegional, and that other settings objects change them as expected. Numbers, durations,
// dates, weekdays and strict integers are each tested against tables of inputs and expected
// results. The locale tests depend on the platform. On Windows they read hyphenated locale names.
// Elsewhere they load Slovak locales from the folder test::slovakLocales returns, and they check
// that systemRegional follows LC_ALL, LC_NUMERIC and LANG and leaves the process locale unchanged.
TEST(RegionalTest, FormatsNumbersWithSlovakSeparators)
{
    const auto sk = slovakRegional();
    struct Case
    {
        double value;
        int decimals;
        const char* expected;
    };
    // Rounding works on the decimal value, half away from zero. 1.005 gives 1,01 although its
    // double lies just below 1.005, and -0.001 gives 0,00 without a sign. A carry can start a new
    // group: 999.995 gives 1 000,00.
    const Case cases[] = {
        {0.0, 2, "0,00"},
        {999.0, 2, "999,00"},
        {1000.0, 2, "1 000,00"},
        {1234567.891, 2, "1 234 567,89"},
        {-1234.5, 2, "-1 234,50"},
        {12345.0, 0, "12 345"},
        {0.005, 2, "0,01"},
        {0.125, 2, "0,13"},
        {0.625, 2, "0,63"},
        {-0.125, 2, "-0,13"},
        {999.995, 2, "1 000,00"},
        {99.5, 0, "100"},
        {2.5, 0, "3"},
        {1.005, 2, "1,01"},
        {1e15, 2, "1 000 000 000 000 000,00"},
        {-0.001, 2, "0,00"},
        {100.0, 0, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.decimals, sk), c.expected) << c.value;

    RegionalSettings en;
    en.decimalSeparator = ".";
    en.thousandSeparator = ",";
    // Groups of three digits take the comma and the decimals follow a point: 1234567.5 gives
    // 1,234,567.50.
    EXPECT_EQ(formatNumber(1234567.5, 2, en), "1,234,567.50");
}

TEST(RegionalTest, FormatsHoursMinutesSeconds)
{
    EXPECT_EQ(formatHms(0), "00:00:00");
    EXPECT_EQ(formatHms(3661), "01:01:01");
    // Hours do not wrap at 24 and grow past two digits: 360000 seconds give 100:00:00.
    EXPECT_EQ(formatHms(100 * 3600), "100:00:00");
    EXPECT_EQ(formatTwoDigits(7), "07");
    // formatTwoDigits pads with a leading zero but never cuts a longer number.
    EXPECT_EQ(formatTwoDigits(123), "123");
}

TEST(RegionalTest, ReadsDurations)
{
    const auto sk = slovakRegional();
    struct Case
    {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // Hours may exceed 23, but minutes and seconds must stay below 60. Two parts are read as hours
    // and minutes, so 0:05 is 300 seconds.
    const Case cases[] = {
        {"0:00:00", 0}, {"1:02:03", 3723}, {"23:59:59", 86399}, {"25:00:00", 90000},
        {"0:05", 300},  {"0:60:00", {}},   {"0:00:60", {}},     {"", {}},
        {"abc", {}},    {"1:2a:00", {}},   {"-1:00:00", {}},    {"1.00.00", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDurationSeconds(c.text, sk), c.seconds) << c.text;

    RegionalSettings dot = sk;
    dot.timeSeparator = '.';
    // The separator comes from the settings, so with a point "1.00.00" reads as 3600 seconds,
    // while the Slovak settings refuse it.
    EXPECT_EQ(parseDurationSeconds("1.00.00", dot), 3600);
}

TEST(RegionalTest, ReadsDatesAndWeekdays)
{
    const auto sk = slovakRegional();
    EXPECT_EQ(parseDate("01.01.2001", sk), (CivilDate{2001, 1, 1}));
    // Day and month may each have one digit or two.
    EXPECT_EQ(parseDate("1.1.2001", sk), (CivilDate{2001, 1, 1}));
    EXPECT_EQ(parseDate("29.02.2000", sk), (CivilDate{2000, 2, 29}));
    // Leap years are checked: 2000 has 29 February and 2001 does not.
    EXPECT_FALSE(parseDate("29.02.2001", sk));
    EXPECT_FALSE(parseDate("32.01.2001", sk));
    EXPECT_FALSE(parseDate("01/01/2001", sk));
    EXPECT_FALSE(parseDate("x", sk));

    // 1.1.2001 was a Monday (2), 1.1.2002 a Tuesday (3), 20.5.2000 a Saturday (7).
    EXPECT_EQ(weekdayNumber(daysFromCivil({2001, 1, 1})), 2);
    EXPECT_EQ(weekdayNumber(daysFromCivil({2002, 1, 1})), 3);
    EXPECT_EQ(weekdayNumber(daysFromCivil({2000, 5, 20})), 7);
    // civilFromDays undoes daysFromCivil, and adding one day crosses into the next year.
    EXPECT_EQ(civilFromDays(daysFromCivil({1999, 12, 31}) + 1), (CivilDate{2000, 1, 1}));
}

TEST(RegionalTest, ReadsStrictInt32)
{
    EXPECT_EQ(parseInt32("0"), 0);
    EXPECT_EQ(parseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseInt32("2147483647"), INT32_MAX);
    EXPECT_EQ(parseInt32("+5"), 5);
    EXPECT_FALSE(parseInt32("2147483648"));
    EXPECT_FALSE(parseInt32("12x"));
    EXPECT_FALSE(parseInt32(""));
    EXPECT_FALSE(parseInt32("-"));
    EXPECT_FALSE(parseInt32("1.5"));
    EXPECT_FALSE(parseInt32("+-5"));
    // Leading zeros do not make a number too long.
    EXPECT_EQ(parseInt32("00000049333"), 49333);
    EXPECT_EQ(parseInt32("-0000000002147483648"), INT32_MIN);
    // The range limit still applies after the leading zeros: 2147483648 is refused whether or not
    // zeros precede it.
    EXPECT_FALSE(parseInt32("0000000002147483648"));
    EXPECT_FALSE(parseInt32("99999999999999999999999"));
}

#ifdef _WIN32
// Windows names its locales with a hyphen; the user's own are the system's formats.
TEST(RegionalTest, TakesTheFormatsOfANamedLocale)
{
    const auto sk = regionalFromLocale("sk-SK");
    ASSERT_TRUE(sk);
    // The named Slovak locale yields settings equal in every field to the built-in Slovak ones.
    EXPECT_EQ(*sk, slovakRegional());
    EXPECT_EQ(formatNumber(1234567.891, 2, *sk), "1 234 567,89");

    const auto us = regionalFromLocale("en-US");
    ASSERT_TRUE(us);
    EXPECT_EQ(us->decimalSeparator, ".");
    EXPECT_EQ(us->thousandSeparator, ",");
    EXPECT_EQ(us->dateSeparator, '.'); // "M/d/yyyy" is not day first: the meter's point stays
    EXPECT_EQ(us->timeSeparator, ':');
    EXPECT_EQ(us->longMonthNames[0], "January");

    // An unknown locale name gives no value.
    EXPECT_FALSE(regionalFromLocale("xx-NOWHERE"));
}

// The test run gives the programs a Slovak user (tests/CMakeLists.txt).
TEST(RegionalTest, SystemFormatsAreTheUsersRegionalSettings)
{
    EXPECT_EQ(systemRegional(), slovakRegional());
}
#else
TEST(RegionalTest, TakesTheFormatsOfANamedLocale)
{
    const std::string locales = test::slovakLocales();
    ASSERT_FALSE(locales.empty());
    test::ScopedEnv env;
    // LOCPATH makes the C library look for locales in the test's folder, so the Slovak locales
    // need not be installed on the system.
    env.set("LOCPATH", locales);
    // Both character sets give the Slovak formats in UTF-8; the no-break blank between
    // thousands (narrow in one, plain in the other) reads as a blank.
    for (const char* name : {"sk_SK.UTF-8", "sk_SK.ISO-8859-2"}) {
        const auto rs = regionalFromLocale(name);
        ASSERT_TRUE(rs) << name;
        EXPECT_EQ(*rs, slovakRegional()) << name;
        EXPECT_EQ(formatNumber(1234567.891, 2, *rs), "1 234 567,89") << name;
    }

    const auto c = regionalFromLocale("C");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->decimalSeparator, ".");
    // The C locale has no thousands separator, so numbers come out without grouping.
    EXPECT_EQ(c->thousandSeparator, "");
    EXPECT_EQ(c->dateSeparator, '.'); // "%m/%d/%y" is not day first: the meter's point stays
    EXPECT_EQ(c->timeSeparator, ':');
    EXPECT_EQ(c->longMonthNames[0], "January");
    EXPECT_EQ(c->longMonthNames[11], "December");
    EXPECT_EQ(formatNumber(1234567.891, 2, *c), "1234567.89");

    EXPECT_FALSE(regionalFromLocale("xx_NOWHERE.UTF-8"));
}

TEST(RegionalTest, SystemFormatsFollowTheEnvironmentAndLeaveTheProcessLocale)
{
    const std::string locales = test::slovakLocales();
    ASSERT_FALSE(locales.empty());
    struct Case
    {
        std::optional<std::string> lcAll, lcNumeric, lang;
        const char* decimal;
        const char* firstMonth;
    };
    const Case cases[] = {
        {"sk_SK.UTF-8", {}, {}, ",", "január"},
        {{}, {}, "sk_SK.UTF-8", ",", "január"},
        {"C", {}, "sk_SK.UTF-8", ".", "January"}, // LC_ALL wins
        {{}, "sk_SK.UTF-8", "C", ",", "January"}, // numbers and months apart
        {{}, {}, "C", ".", "January"},
        {{}, {}, "xx_NOWHERE.UTF-8", ".", "January"}, // not installed: the C locale
        {"sk_SK.ISO-8859-2", {}, {}, ",", "január"},  // texts come in UTF-8 all the same
    };
    // The process locale is recorded first, so that each case can check that systemRegional left
    // it unchanged.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const auto& c : cases) {
        test::ScopedEnv env;
        env.set("LOCPATH", locales).set("LC_ALL", c.lcAll).set("LC_NUMERIC", c.lcNumeric).set("LANG", c.lang);
        // LC_TIME is cleared, so the month names follow only LC_ALL or LANG.
        env.set("LC_TIME", {});
        const RegionalSettings rs = systemRegional();
        const std::string what =
            c.lcAll.value_or("-") + " " + c.lcNumeric.value_or("-") + " " + c.lang.value_or("-");
        EXPECT_EQ(rs.decimalSeparator, c.decimal) << what;
        EXPECT_EQ(rs.longMonthNames[0], c.firstMonth) << what;
        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before) << what;
    }
}
#endif
