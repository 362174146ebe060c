// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/SviatkyRoka.h"

#include "platform/Cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace evidor;

namespace {

std::vector<std::string> displayLines(const std::vector<TSviatok>& entries)
{
    std::vector<std::string> lines;
    for (const auto& e : entries)
        lines.push_back(e.displayLine());
    return lines;
}

bool holds(const std::vector<TSviatok>& days, const std::string& datum)
{
    return std::any_of(days.begin(), days.end(), [&](const TSviatok& s) { return s.datum == datum; });
}

} // namespace

// Western Easter Sundays 1995-2035 as listed by Wikipedia, "List of dates for Easter"
// (https://en.wikipedia.org/wiki/List_of_dates_for_Easter, table "Dates for Easter 1995-2035").
TEST(SviatkyRokaTest, EasterSundayMatchesThePublishedTable)
{
    struct Known
    {
        int year, month, day;
    };
    const Known known[] = {
        {1995, 4, 16}, {1996, 4, 7},  {1997, 3, 30}, {1998, 4, 12}, {1999, 4, 4},  {2000, 4, 23},
        {2001, 4, 15}, {2002, 3, 31}, {2003, 4, 20}, {2004, 4, 11}, {2005, 3, 27}, {2006, 4, 16},
        {2007, 4, 8},  {2008, 3, 23}, {2009, 4, 12}, {2010, 4, 4},  {2011, 4, 24}, {2012, 4, 8},
        {2013, 3, 31}, {2014, 4, 20}, {2015, 4, 5},  {2016, 3, 27}, {2017, 4, 16}, {2018, 4, 1},
        {2019, 4, 21}, {2020, 4, 12}, {2021, 4, 4},  {2022, 4, 17}, {2023, 4, 9},  {2024, 3, 31},
        {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2028, 4, 16}, {2029, 4, 1},  {2030, 4, 21},
        {2031, 4, 13}, {2032, 3, 28}, {2033, 4, 17}, {2034, 4, 9},  {2035, 3, 25},
    };
    for (const Known& k : known) {
        EXPECT_EQ(easterSunday(k.year), (CivilDate{k.year, k.month, k.day})) << k.year;
        // Good Friday two days before, Easter Monday the day after, across month ends too.
        const std::int64_t easter = daysFromCivil({k.year, k.month, k.day});
        const auto days = sviatkyRoka(k.year);
        const CivilDate friday = civilFromDays(easter - 2), monday = civilFromDays(easter + 1);
        const auto date = [](const CivilDate& d) {
            return sviatokDisplayLine(d.year, d.month, d.day, "").substr(0, 10);
        };
        EXPECT_TRUE(holds(days, date(friday))) << k.year;
        EXPECT_TRUE(holds(days, date(monday))) << k.year;
    }
    // Every Easter of the range is a Sunday between 22 March and 25 April.
    for (int y = kSviatkyFirstYear; y <= kSviatkyLastYear; ++y) {
        const CivilDate e = easterSunday(y);
        EXPECT_EQ(weekdayNumber(daysFromCivil(e)), 1) << y;
        EXPECT_TRUE((e.month == 3 && e.day >= 22) || (e.month == 4 && e.day <= 25)) << y;
    }
}

TEST(SviatkyRokaTest, TheYear2026AsTheLawNowStands)
{
    EXPECT_EQ(displayLines(sviatkyRoka(2026)), (std::vector<std::string>{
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
                                               }));
}

// The years in which the law changed, and the years around them.
TEST(SviatkyRokaTest, EachYearHasTheDaysOffOfItsLaw)
{
    struct Case
    {
        int year;
        std::size_t count;
        std::vector<const char*> with, without;
    };
    const Case cases[] = {
        {1992, 0, {}, {"01.01.1992"}},
        {1993,
         10,
         {"01.01.1993", "12.04.1993", "08.05.1993", "28.10.1993", "25.12.1993"},
         {"06.01.1993", "09.04.1993", "01.09.1993", "15.09.1993", "01.11.1993"}},
        {1994,
         13,
         {"06.01.1994", "01.04.1994", "04.04.1994", "01.09.1994", "15.09.1994", "01.11.1994"},
         {"08.05.1994", "28.10.1994", "17.11.1994"}},
        {1996, 13, {"01.09.1996"}, {"08.05.1996"}},
        {1997, 14, {"08.05.1997"}, {"17.11.1997"}},
        {2000, 14, {"21.04.2000", "24.04.2000"}, {"17.11.2000"}},
        {2001, 15, {"17.11.2001"}, {}},
        {2017, 15, {}, {"30.10.2017"}},
        {2018, 16, {"30.10.2018"}, {}},
        {2019, 15, {}, {"30.10.2019"}},
        {2023, 15, {"01.09.2023", "17.11.2023"}, {}},
        {2024, 14, {"17.11.2024", "08.05.2024"}, {"01.09.2024"}},
        {2025, 13, {"08.05.2025", "15.09.2025"}, {"01.09.2025", "17.11.2025"}},
        {2026, 11, {"06.01.2026"}, {"08.05.2026", "15.09.2026", "17.11.2026"}},
        {2027, 13, {"08.05.2027", "15.09.2027", "26.03.2027", "29.03.2027"}, {"01.09.2027", "17.11.2027"}},
        {2099, 13, {"01.01.2099", "26.12.2099"}, {}},
        {2100, 0, {}, {"01.01.2100"}},
    };
    for (const Case& c : cases) {
        const auto days = sviatkyRoka(c.year);
        EXPECT_EQ(days.size(), c.count) << c.year;
        for (const char* d : c.with)
            EXPECT_TRUE(holds(days, d)) << c.year << " " << d;
        for (const char* d : c.without)
            EXPECT_FALSE(holds(days, d)) << c.year << " " << d;
    }
    const auto y1993 = displayLines(sviatkyRoka(1993));
    EXPECT_EQ(y1993.front(), "01.01.1993   Nový rok");
    EXPECT_EQ(y1993.back(), "26.12.1993   2. sviatok vianočný");
}

// What every year's list must be, whatever a later change of the table says.
TEST(SviatkyRokaTest, EveryYearIsAWellFormedHolidayList)
{
    for (const SviatokRule& r : sviatokRules()) {
        EXPECT_LE(r.firstYear, r.lastYear) << r.nazov;
        EXPECT_GE(r.firstYear, kSviatkyFirstYear) << r.nazov;
        EXPECT_LE(r.lastYear, kSviatkyLastYear) << r.nazov;
        const auto bytes = utf8ToCp1250(r.nazov);
        ASSERT_TRUE(bytes) << r.nazov;
        EXPECT_LE(bytes->size(), 49u) << r.nazov; // the editor's and the format's limit
        EXPECT_FALSE(bytes->empty());
        EXPECT_NE(bytes->front(), ' ');
        EXPECT_NE(bytes->back(), ' '); // reading trims the name; it must read back as written
    }
    for (int y = kSviatkyFirstYear; y <= kSviatkyLastYear; ++y) {
        const auto days = sviatkyRoka(y);
        ASSERT_GE(days.size(), 10u) << y;
        std::int64_t previous = 0;
        for (const TSviatok& s : days) {
            const auto d = parseDate(s.datum, RegionalSettings{});
            ASSERT_TRUE(d) << s.datum;
            EXPECT_EQ(d->year, y);
            EXPECT_EQ(s.datum.size(), 10u);
            EXPECT_GT(daysFromCivil(*d), previous) << s.datum; // date order, no date twice
            previous = daysFromCivil(*d);
        }
        // The file the lines make reads back into the same entries.
        EXPECT_EQ(parseSviatky(*encodeSviatky(displayLines(days))), days) << y;
    }
}

TEST(SviatkyRokaTest, MissingHolidaysAreThoseWhoseDateNoLineHolds)
{
    const auto all = displayLines(sviatkyRoka(2026));
    EXPECT_EQ(chybajuceSviatky({}, 2026), all);
    EXPECT_TRUE(chybajuceSviatky(all, 2026).empty());

    // A date held under another name, or written without leading zeros, counts as held; the same
    // day of another year, a date in another form and a line that is no date do not.
    const std::vector<std::string> user = {
        "06.01.2026   Traja králi",           "  1.5.2026   Prvý máj", "24.12.2025   Štedrý deň",
        "2026-12-25   Prvý sviatok vianočný", "Veľký piatok",          "",
    };
    auto expected = all;
    std::erase_if(expected,
                  [](const std::string& l) { return l.starts_with("06.01.") || l.starts_with("01.05."); });
    EXPECT_EQ(chybajuceSviatky(user, 2026), expected);

    EXPECT_TRUE(chybajuceSviatky(user, 1992).empty());
    EXPECT_TRUE(chybajuceSviatky({}, 2100).empty());
}
