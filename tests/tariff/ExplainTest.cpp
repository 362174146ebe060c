// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/Explain.h"

#include "platform/Cp1250.h"
#include "support/TempDir.h"
#include "tariff/Tarifa.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace evidor;
using evidor::test::TempDir;
using Kind = Cause::Kind;

namespace {

TPasmo band(int fromHour, int toHour, int length, int price, bool weekend = false)
{
    return {timeOfDay(fromHour, 0, 0), timeOfDay(toHour, 59, 59), price, length, weekend};
}

// In use: a minute a crown by day, two minutes a crown in the evening and for 0,80 Sk after
// midnight, five minutes for 0,40 Sk at weekends; 1.1.2001 (a Monday) and 12.1.2001 (a Friday) are holidays.
// The other tariff bills half-minutes for 0,30 Sk every working day and has the same weekend band.
struct Program
{
    TempDir dir;
    Program()
    {
        write("t.tfa", {band(7, 18, 60, 100), band(19, 23, 120, 100), band(0, 6, 120, 80),
                        band(0, 23, 300, 40, true)});
        write("o.tfa", {band(0, 23, 30, 30), band(0, 23, 300, 40, true)});
        dir.write("sviatky.dat", "01.01.2001   Nový rok\r\n12.01.2001   Sviatok\r\n");
    }
    void write(const std::string& name, const std::vector<TPasmo>& bands)
    {
        dir.write(name, *encodeTarifa(TTarifa{"test", bands}, static_cast<int>(bands.size())));
    }
};

Instant at(int day, int month, int h, int m)
{
    return Instant::of({2001, month, day}, h * 3600 + m * 60);
}

struct Case
{
    const char* name;
    Instant start;
    std::int64_t duration;
    WalkResult logged;
    std::vector<Cause> causes;
};

} // namespace

TEST(ExplainTest, EachCauseAloneThatGivesTheLoggedValues)
{
    Program p;
    MismatchExplainer explainer(p.dir.path(), "t.tfa", 15, slovakRegional());
    ASSERT_TRUE(explainer.ready());
    EXPECT_EQ(explainer.otherTariffs(), std::vector<std::string>{"o.tfa"});

    const CivilDate wed{2001, 1, 10}, fri{2001, 1, 12};
    const Case cases[] = {
        // Wednesday 10:00, 1:50 is 2 impulses; with the 15 s of the login 3.
        {"correction added", at(10, 1, 10, 0), 110, {3, 300}, {{Kind::LoginCorrection, 15, {}, {}}}},
        {"correction removed", at(10, 1, 10, 0), 125, {2, 200}, {{Kind::LoginCorrection, -15, {}, {}}}},
        // Ten minutes are 11 impulses on a working day and 3 of the weekend band.
        {"holiday missing", at(10, 1, 10, 0), 600, {3, 120}, {{Kind::HolidayMissing, 0, wed, {}}}},
        {"holiday extra", at(1, 1, 10, 0), 600, {11, 1100}, {{Kind::HolidayExtra, 0, {2001, 1, 1}, {}}}},
        {"other tariff", at(10, 1, 10, 0), 60, {3, 90}, {{Kind::OtherTariff, 0, {}, "o.tfa"}}},
        {"saturday as a working day",
         at(13, 1, 10, 0),
         600,
         {11, 1100},
         {{Kind::WeekendAsWorkingDays, 0, {}, {}}}},
        // Sunday 23:00 to Tuesday 00:30: only the start day's rule makes Tuesday weekend too.
        // 25:30 h in five-minute steps and the impulse at the end, all of the weekend band.
        {"by the start day",
         at(14, 1, 23, 0),
         25 * 3600 + 1800,
         {307, 307 * 40},
         {{Kind::WeekendByStartDay, 0, {}, {}}}},
        // 6:59 for 4 minutes crosses into the minute band; an hour later it is all minutes.
        {"clock an hour late", at(10, 1, 6, 59), 240, {5, 500}, {{Kind::ClockShift, 3600, {}, {}}}},
        // Friday 23:58 into Saturday: with Saturday a working day, or the whole connection of
        // Friday's kind, the three impulses take the evening and night bands.
        {"two causes",
         at(19, 1, 23, 58),
         300,
         {3, 260},
         {{Kind::WeekendAsWorkingDays, 0, {}, {}}, {Kind::WeekendByStartDay, 0, {}, {}}}},
        // Thursday 23:58 into the holiday Friday, likewise.
        {"holiday or start day",
         at(11, 1, 23, 58),
         300,
         {3, 260},
         {{Kind::HolidayExtra, 0, fri, {}}, {Kind::WeekendByStartDay, 0, {}, {}}}},
        {"none", at(10, 1, 10, 0), 60, {7, 777}, {}},
        {"no mismatch", at(10, 1, 10, 0), 60, {2, 200}, {}},
    };
    for (const Case& c : cases) {
        const Explanation e = explainer.explain(c.start, c.duration, c.logged);
        EXPECT_EQ(e.causes, c.causes) << c.name;
    }
}

TEST(ExplainTest, WalksUnderACauseAreAsTheComputationGivesThem)
{
    Program p;
    MismatchExplainer explainer(p.dir.path(), "t.tfa", 0, slovakRegional());
    // Friday 23:58 for five minutes: the evening band, then the weekend band after midnight.
    const Instant friday = at(19, 1, 23, 58);
    EXPECT_EQ(explainer.explain(friday, 300, {0, 0}).computed, (WalkResult{2, 140}));
    EXPECT_EQ(explainer.walkUnder({Kind::WeekendAsWorkingDays, 0, {}, {}}, friday, 300),
              (WalkResult{3, 260}));
    EXPECT_EQ(explainer.walkUnder({Kind::WeekendByStartDay, 0, {}, {}}, friday, 300), (WalkResult{3, 260}));
    EXPECT_EQ(explainer.walkUnder({Kind::ClockShift, -3600, {}, {}}, friday, 300), (WalkResult{3, 300}));
    EXPECT_EQ(explainer.walkUnder({Kind::HolidayMissing, 0, {2001, 1, 19}, {}}, friday, 300),
              (WalkResult{2, 80}));
    // Without a login correction, none is tried; each walk is independent of the one before.
    const Explanation e = explainer.explain(at(10, 1, 10, 0), 110, {3, 300});
    EXPECT_EQ(e.computed, (WalkResult{2, 200}));
    EXPECT_TRUE(e.causes.empty());
    EXPECT_EQ(explainer.explain(at(10, 1, 10, 0), 110, {3, 300}).computed, (WalkResult{2, 200}));
}

TEST(ExplainTest, WithoutTheTariffOrHolidaysNothingIsExplained)
{
    Program p;
    EXPECT_FALSE(MismatchExplainer(p.dir.path(), "none.tfa", 15, slovakRegional()).ready());
    std::filesystem::remove(p.dir.file("sviatky.dat"));
    MismatchExplainer noHolidays(p.dir.path(), "t.tfa", 15, slovakRegional());
    EXPECT_FALSE(noHolidays.ready());
    EXPECT_TRUE(noHolidays.explain(at(10, 1, 10, 0), 110, {3, 300}).causes.empty());
}
