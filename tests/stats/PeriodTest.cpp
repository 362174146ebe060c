// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/Period.h"
#include "support/RecordingPrompts.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace evidor;

namespace {

// Builds one LF-ended log line with a fixed time, weekday, impulse count 1 and a 50 after the
// speed, with sent written before received. line("01.05.2000", "0:00:01", 1234, 0, 1022976, 33600)
// gives "01.05.2000 10:00:00 Po 0:00:01 1234 1 0 1022976 33600 50 Isp\n".
std::string line(const std::string& date, const std::string& duration, std::int64_t price, std::int64_t sent,
                 std::int64_t received, int speed = 1, const std::string& isp = "Isp")
{
    return date + " 10:00:00 Po " + duration + " " + std::to_string(price) + " 1 " + std::to_string(sent) +
           " " + std::to_string(received) + " " + std::to_string(speed) + " 50 " + isp + "\n";
}

} // namespace

TEST(PeriodTest, LabelsOfThePeriod)
{
    // Month 0 names the whole year; a month's name is followed by two spaces before the year.
    EXPECT_EQ(periodLabel(5, 2000), "Máj  2000");
    EXPECT_EQ(periodLabel(0, 2000), "Celý rok 2000");
    EXPECT_EQ(periodLabel(12, 1999), "December  1999");
}

TEST(PeriodTest, SelectsMonthOrYearInFileOrder)
{
    // Records a, b, c and d come in this order, followed by two lines whose dates are not in the
    // DD.MM.YYYY form.
    auto log = ConnectionLog::parse(
        line("15.05.2000", "0:01:00", 1, 0, 0, 1, "a") + line("15.06.2000", "0:01:00", 1, 0, 0, 1, "b") +
        line("15.05.2001", "0:01:00", 1, 0, 0, 1, "c") + line("31.05.2000", "0:01:00", 1, 0, 0, 1, "d") +
        line("2000-05-15", "0:01:00", 1, 0, 0, 1, "bad form") +
        line("1.5.2000", "0:01:00", 1, 0, 0, 1, "short form"));
    const auto sk = slovakRegional();
    // Joins the provider names of the listed rows, row 1 first, so the text shows both which
    // records were chosen and in what order.
    auto rowsOf = [&](std::uint16_t m, std::uint16_t y) {
        const auto res = ShowPeriod(log, m, y, sk);
        std::string out;
        for (int r = 1; r <= res.rows; ++r)
            out += std::string(log.text(recordOfRow(log, r), TConnectionRecord::Isp));
        return out;
    };
    // May 2000 takes a and d in file order; neither odd date form is listed, though both name a
    // day of May 2000.
    EXPECT_EQ(rowsOf(5, 2000), "ad");
    // The whole year 2000 adds b from June; c is in 2001.
    EXPECT_EQ(rowsOf(0, 2000), "abd");
    EXPECT_EQ(rowsOf(5, 2001), "c");
    EXPECT_EQ(rowsOf(7, 2000), "");
}

TEST(PeriodTest, TotalsAndTheirTexts)
{
    const auto sk = slovakRegional();
    // expected holds the six labels in field order: total time, impulses, price, received, sent
    // and average speed.
    struct Case
    {
        const char* name;
        std::string log;
        PeriodLabels expected;
        int rows;
    };
    // Received shows in kB up to 999,00 kB (1 022 976 = 999 × 1024 bytes) and in MB from one byte
    // more: 1 022 977 ÷ 1 048 576 gives "0,98 MB". Sent stays in kB even at 5 MB, which is 5
    // 120,00 kB.
    const Case cases[] = {
        {"empty period", "", {"00:00:00", "0", "0,00 Sk", "0,00 kB", "0,00 kB", "0 bps"}, 0},
        {"received at the switch point",
         line("01.05.2000", "0:00:01", 1234, 0, 1022976, 33600),
         {"00:00:01", "1", "12,34 Sk", "999,00 kB", "0,00 kB", "33 600 bps"},
         1},
        {"one byte more",
         line("01.05.2000", "0:00:01", 0, 0, 1022977, 100),
         {"00:00:01", "1", "0,00 Sk", "0,98 MB", "0,00 kB", "100 bps"},
         1},
        {"sent stays in kB",
         line("01.05.2000", "0:00:00", 0, 5 * 1048576, 0, 0),
         {"00:00:00", "1", "0,00 Sk", "0,00 kB", "5 120,00 kB", "0 bps"},
         1},
        {"100 hours",
         line("01.05.2000", "50:00:00", 0, 0, 0, 1) + line("02.05.2000", "50:00:00", 0, 0, 0, 2),
         {"100:00:00", "2", "0,00 Sk", "0,00 kB", "0,00 kB", "1 bps"},
         2},
        {"more than 2 GB received",
         line("01.05.2000", "1:00:00", 0, 0, 2000000000, 1) +
             line("02.05.2000", "1:00:00", 0, 0, 2000000000, 1),
         {"02:00:00", "2", "0,00 Sk", "3 814,70 MB", "0,00 kB", "1 bps"},
         2},
        {"bad duration adds nothing",
         line("01.05.2000", "x:00", 0, 0, 0, 1),
         {"00:00:00", "1", "0,00 Sk", "0,00 kB", "0,00 kB", "1 bps"},
         1},
    };
    // Hours are not wrapped at 24, so 50 + 50 hours gives 100:00:00. The speeds 1 and 2 average to
    // 1,5, which is shown as 1 bps. Two lots of 2 000 000 000 bytes go past the int32 range yet
    // total 3 814,70 MB. A "x:00" duration adds no seconds, but its row and impulse still count.
    for (const auto& c : cases) {
        auto log = ConnectionLog::parse(c.log);
        const auto res = ShowPeriod(log, 5, 2000, sk);
        EXPECT_EQ(res.rows, c.rows) << c.name;
        EXPECT_EQ(res.labels.lCelkovyCas, c.expected.lCelkovyCas) << c.name;
        EXPECT_EQ(res.labels.Impulzy, c.expected.Impulzy) << c.name;
        EXPECT_EQ(res.labels.CelkovaSuma, c.expected.CelkovaSuma) << c.name;
        EXPECT_EQ(res.labels.CelkovoPrijate, c.expected.CelkovoPrijate) << c.name;
        EXPECT_EQ(res.labels.CelkovoOdoslane, c.expected.CelkovoOdoslane) << c.name;
        EXPECT_EQ(res.labels.PriemRychlost, c.expected.PriemRychlost) << c.name;
    }
}

TEST(PeriodTest, GridCells)
{
    // The fields are price 123456 hundredths, 5 impulses, 1024 bytes sent, 2 097 152 received,
    // speed 33600, then 45 and the provider.
    auto log = ConnectionLog::parse(
        "01.05.2000 10:20:00 So 0:30:00 123456 5 1024 2097152 33600 45 Slovanet \xE8\x9A\n");
    const auto sk = slovakRegional();
    // The grid shows received before sent: 2 097 152 ÷ 1024 gives 2 048,00 kB, and 1024 gives 1,00
    // kB. The speed stays as raw digits, unlike the total's bps text, and the provider's bytes
    // appear converted in the last cell.
    const std::vector<std::string> expected = {
        "01.05.2000 10:20:00", "So",      "0:30:00", "1 234,56 Sk", "5",
        "2 048,00 kB",         "1,00 kB", "33600",   "45 %",        "Slovanet čš"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(gridCell(log, 0, c, sk), expected[static_cast<std::size_t>(c)]) << c;
}

TEST(PeriodTest, RowDetails)
{
    const auto sk = slovakRegional();
    struct Case
    {
        std::string log;
        StatusTexts expected;
    };
    // Case 1 moves 2 MB in 10 s for 10,00 Sk, which gives 5,00 Sk a MB and 204,80 kB/s. Cases 2
    // and 3 move 9 999 × 1024 bytes and then one byte more, which switches the text to 9,76 MB.
    // With no bytes the price per MB is "-", and with zero seconds the rate is "-". 3,00 Sk for 10
    // bytes comes to 314 572,80 Sk a MB.
    const Case cases[] = {
        {line("01.05.2000", "0:00:10", 1000, 1048576, 1048576),
         {" Celkovo prenesené : 2 048,00 kB", " Cena za 1MB : 5,00 Sk", " Priemerný tok dát : 204,80 kB/s"}},
        {line("01.05.2000", "0:00:01", 0, 5000000, 5238976),
         {" Celkovo prenesené : 9 999,00 kB", " Cena za 1MB : 0,00 Sk",
          " Priemerný tok dát : 9 999,00 kB/s"}},
        {line("01.05.2000", "0:00:01", 0, 5000000, 5238977),
         {" Celkovo prenesené : 9,76 MB", " Cena za 1MB : 0,00 Sk", " Priemerný tok dát : 9 999,00 kB/s"}},
        {line("01.05.2000", "0:01:00", 300, 0, 0),
         {" Celkovo prenesené : 0,00 kB", " Cena za 1MB : - ", " Priemerný tok dát : 0,00 kB/s"}},
        {line("01.05.2000", "0:00:00", 300, 10, 0),
         {" Celkovo prenesené : 0,01 kB", " Cena za 1MB : 314 572,80 Sk", " Priemerný tok dát : - "}},
    };
    for (const auto& c : cases) {
        const auto log = ConnectionLog::parse(c.log);
        EXPECT_EQ(rowDetails(log, 0, sk), c.expected) << c.log;
    }
}

TEST(PeriodTest, WidestCellCandidatesHoldEveryColumnsLongestText)
{
    // Builds 40 lines on days 1 to 9 of May 2000. Every 7th line lasts 12:00:00, the line with i =
    // 13 gets a negative price, and the providers cycle through names of different lengths.
    std::string bytes;
    const char* isps[] = {"A", "Slovanet a.s.", "WWW", "iii", "Nextra"};
    for (int i = 0; i < 40; ++i)
        bytes += line("0" + std::to_string(1 + i % 9) + ".05.2000",
                      i % 7 == 0 ? "12:00:00" : "0:0" + std::to_string(i % 10) + ":00",
                      (i * 7919) % 100000 - (i == 13 ? 500000 : 0), i * 1000, (i * 104729) % 3000000, i * 100,
                      isps[i % 5]);
    auto log = ConnectionLog::parse(bytes);
    const auto sk = slovakRegional();
    const auto rows = ShowPeriod(log, 5, 2000, sk).rows;
    // Every line falls in May 2000, so all 40 become rows.
    ASSERT_EQ(rows, 40);
    const auto candidates = widestCellCandidates(log, rows, sk);
    for (int c = 0; c < 10; ++c) {
        std::size_t longest = 0, longestCandidate = 0;
        // The longest real text in column c over all rows must be as long as the longest
        // candidate.
        for (int r = 1; r <= rows; ++r)
            longest = std::max(longest, gridCell(log, recordOfRow(log, r), c, sk).size());
        for (const auto& t : candidates[static_cast<std::size_t>(c)])
            longestCandidate = std::max(longestCandidate, t.size());
        EXPECT_EQ(longestCandidate, longest) << c;
    }
    // Every provider name is there: they are few, and glyphs differ in width.
    for (const char* isp : isps)
        EXPECT_NE(std::find(candidates[9].begin(), candidates[9].end(), isp), candidates[9].end()) << isp;
}

TEST(PeriodTest, UnreadableDurationsAreListedAndNamedOnce)
{
    // Rows 2 and 4 of May (lines 3 and 5 of the log) do not read; June's bad one is not listed.
    auto log =
        ConnectionLog::parse(line("01.05.2000", "0:01:00", 1, 0, 0) + line("15.06.2000", "x", 1, 0, 0) +
                             line("02.05.2000", "1:60:00", 1, 0, 0) + line("03.05.2000", "0:02:00", 1, 0, 0) +
                             line("04.05.2000", "abc", 1, 0, 0));
    const auto sk = slovakRegional();
    test::RecordingPrompts prompts;
    // prompts records the message in place of showing it.
    const auto may = ShowPeriod(log, 5, 2000, sk, prompts);
    EXPECT_EQ(may.rows, 4);
    // Only rows 1 and 3 read: 60 + 120 = 180 s. "1:60:00" fails on minute 60.
    EXPECT_EQ(may.totals.Seconds, 180);
    EXPECT_EQ(may.unreadableDurations, (std::vector<RowRef>{{2, 2}, {4, 4}}));
    EXPECT_EQ(
        prompts.texts(),
        std::vector<std::string>{"Záznamy s chybnou dĺžkou pripojenia sa nezapočítali do celkového času (2): "
                                 "č.2 (v súbore evidor.log č.3), č.4 (v súbore evidor.log č.5)."});

    // A period whose durations all read says nothing.
    prompts = {};
    // The log holds nothing in May 2001, so no rows are listed and no prompt is shown.
    const auto clean = ShowPeriod(log, 5, 2001, sk, prompts);
    EXPECT_TRUE(clean.unreadableDurations.empty());
    EXPECT_TRUE(prompts.shown.empty());

    // Many are cut after five.
    std::vector<RowRef> many;
    for (int r = 1; r <= 7; ++r)
        many.push_back({r, r + 9});
    // Seven refs with a limit of 5 list the first five, then "...". Each file line is the second
    // value plus one.
    EXPECT_EQ(rowRefList(many, 5), "č.1 (v súbore evidor.log č.11), č.2 (v súbore evidor.log č.12), "
                                   "č.3 (v súbore evidor.log č.13), č.4 (v súbore evidor.log č.14), "
                                   "č.5 (v súbore evidor.log č.15), ...");
}

TEST(PeriodTest, AppendedRecordsExtendTheListingAsAWholeListingWouldMakeIt)
{
    const RegionalSettings sk = slovakRegional();
    std::string bytes;
    // The six dates cycle: two in May 2000, one each in June and December 2000, one in 2001, and
    // "x", which no period takes. Every 7th line has an unreadable duration.
    const std::string days[] = {"03.05.2000", "15.06.2000", "20.05.2000", "01.05.2001", "31.12.2000", "x"};
    for (int i = 0; i < 40; ++i)
        bytes +=
            line(days[i % 6], i % 7 == 0 ? "bad" : "0:0" + std::to_string(i % 10) + ":00", 100 + i, 1000 * i,
                 5000 * i, 28800 + i, "Isp" + std::string(static_cast<std::size_t>(i % 5), 'x'));
    // July 2000 has no records, so both the partial and the whole listing stay empty for it.
    for (const PeriodKey period : {PeriodKey{5, 2000}, PeriodKey{0, 2000}, PeriodKey{7, 2000}}) {
        SCOPED_TRACE(period.month);
        // Cut 0 starts from an empty log, so every record arrives through append.
        for (std::size_t cut : {std::size_t{0}, bytes.size() / 3, bytes.size() / 2 + 7}) {
            ConnectionLog log = ConnectionLog::parse(bytes.substr(0, cut));
            PeriodResult res = ShowPeriod(log, period.month, period.year, sk);
            WidestCells widest;
            for (std::int32_t row = 1; row <= res.rows; ++row)
                widest.add(log, recordOfRow(log, row));
            const std::int32_t before = res.rows;
            // append parses the remaining bytes into the same log and gives the index of the first
            // record it added.
            const AppendResult added = log.append(std::string_view(bytes).substr(cut));
            // ExtendPeriod adds the new matching records to res as further rows and returns how
            // many it added. The checks below show that the totals, labels and unreadable list
            // must also end up as a whole listing gives them.
            const std::int32_t rows =
                ExtendPeriod(log, res, period.month, period.year, added.firstRecord, sk);
            // Only the rows after before are added to widest, yet its texts must match the
            // candidates taken from the whole listing.
            for (std::int32_t row = before + 1; row <= res.rows; ++row)
                widest.add(log, recordOfRow(log, row));

            ConnectionLog whole = ConnectionLog::parse(bytes);
            const PeriodResult all = ShowPeriod(whole, period.month, period.year, sk);
            EXPECT_EQ(rows, all.rows - before);
            ASSERT_EQ(res.rows, all.rows);
            for (std::int32_t row = 1; row <= res.rows; ++row)
                EXPECT_EQ(recordOfRow(log, row), recordOfRow(whole, row));
            EXPECT_EQ(res.totals.Price, all.totals.Price);
            EXPECT_EQ(res.totals.Seconds, all.totals.Seconds);
            EXPECT_EQ(res.totals.Received, all.totals.Received);
            EXPECT_EQ(res.totals.Speed, all.totals.Speed);
            EXPECT_EQ(res.labels.lCelkovyCas, all.labels.lCelkovyCas);
            EXPECT_EQ(res.labels.CelkovaSuma, all.labels.CelkovaSuma);
            EXPECT_EQ(res.labels.CelkovoPrijate, all.labels.CelkovoPrijate);
            EXPECT_EQ(res.labels.CelkovoOdoslane, all.labels.CelkovoOdoslane);
            EXPECT_EQ(res.labels.PriemRychlost, all.labels.PriemRychlost);
            EXPECT_EQ(res.labels.Impulzy, all.labels.Impulzy);
            EXPECT_EQ(res.unreadableDurations, all.unreadableDurations);
            EXPECT_EQ(widest.texts(log, sk), widestCellCandidates(whole, all.rows, sk));
        }
    }
}
