// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/ConnectionLog.h"
#include "stats/Period.h"
#include "support/RecordingPrompts.h"
#include "support/ReferenceLog.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <tuple>

using namespace evidor;
using T = TConnectionRecord;
using test::referenceParse;

namespace {

// Ten blank-separated fields and then the provider, which may itself hold blanks ("Slovanet a.s.")
// and so takes the rest of the line.
const char* kLine1 = "01.05.2000 10:20:00 So 0:30:00 500 5 1000 2000 33600 45 Slovanet a.s.\n";
const char* kLine2 = "02.05.2000 21:00:00 Ne 1:00:00 1200 12 3000 4000 28800 60 EuroWeb\n";

// Gives each record's provider text in record order, the shortest view of which lines became
// records.
std::vector<std::string> isps(const ConnectionLog& log)
{
    std::vector<std::string> v;
    for (const auto& r : log.Records)
        v.emplace_back(log.text(r, T::Isp));
    return v;
}

} // namespace

TEST(ConnectionLogTest, ReadsFieldsInLogOrder)
{
    // Fields come in log order: date, time, day, duration, price, impulses, sent, received, speed,
    // utilisation, provider. Price through speed are held as integers; the other fields are read
    // back through text().
    const auto log = ConnectionLog::parse(kLine1);
    ASSERT_EQ(log.RecordCount, 1);
    const auto& r = log.Records[0];
    EXPECT_EQ(log.text(r, T::Date), "01.05.2000");
    EXPECT_EQ(log.text(r, T::Time), "10:20:00");
    EXPECT_EQ(log.text(r, T::Day), "So");
    EXPECT_EQ(log.text(r, T::Duration), "0:30:00");
    EXPECT_EQ(r.Price, 500);
    EXPECT_EQ(r.Impulses, 5);
    EXPECT_EQ(r.Sent, 1000);     // field 7
    EXPECT_EQ(r.Received, 2000); // field 8
    EXPECT_EQ(r.Speed, 33600);
    EXPECT_EQ(log.text(r, T::Utilisation), "45");
    EXPECT_EQ(log.text(r, T::Isp), "Slovanet a.s.");
    // RowRecord counts records from 0.
    EXPECT_EQ(r.RowRecord, 0);
}

TEST(ConnectionLogTest, LinesBlanksAndTheUnfinishedLastLine)
{
    const std::string l1 = kLine1, l2 = kLine2;
    // The same record as kLine2 without its line feed, for the last-line cases.
    std::string unterminated = l2.substr(0, l2.size() - 1);
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> isps;
    };
    // Blank lines and CR LF ends are passed over without counting as skipped. A last line without
    // a line feed is dropped silently. A record may lack a provider (empty text), and blanks and
    // tabs around the provider are trimmed while inner ones stay. Line ends act as field
    // separators until the tenth field, so a record can span lines.
    const Case cases[] = {
        {"empty file", "", {}},
        {"only blank lines", "\n\n\r\n", {}},
        {"two lines", l1 + l2, {"Slovanet a.s.", "EuroWeb"}},
        {"crlf line ends", "01.05.2000 10:20:00 So 0:30:00 500 5 1000 2000 33600 45 Isp X\r\n", {"Isp X"}},
        {"blank line between", l1 + "\n" + l2, {"Slovanet a.s.", "EuroWeb"}},
        {"blank line at the end", l1 + l2 + "\n", {"Slovanet a.s.", "EuroWeb"}},
        {"unterminated last line", l1 + unterminated, {"Slovanet a.s."}},
        {"unterminated last line after a blank line", l1 + "\n" + unterminated, {"Slovanet a.s."}},
        {"only an unterminated line", unterminated, {}},
        {"nothing after field ten",
         "01.05.2000 10:20:00 So 0:30:00 500 5 1000 2000 33600 45\n" + l2,
         {"", "EuroWeb"}},
        {"blanks around the provider",
         "01.05.2000 10:20:00 So 0:30:00 500 5 1 2 3 45 \t  Net  Provider \t \n",
         {"Net  Provider"}},
        {"fields taken across lines",
         "01.05.2000 10:20:00 So 0:30:00 500\n5 1000 2000 33600 45 Split\n",
         {"Split"}},
    };
    for (const auto& c : cases) {
        const auto log = ConnectionLog::parse(c.bytes);
        EXPECT_EQ(isps(log), c.isps) << c.name;
        EXPECT_EQ(log.RecordCount, static_cast<int>(c.isps.size())) << c.name;
        // None of these shapes counts as a skipped line; only the unterminated tail is left out,
        // and it is not counted.
        EXPECT_EQ(log.skippedCount, 0) << c.name;
    }
}

TEST(ConnectionLogTest, OverlongFieldsAreCutAndStayInStepWithTheLines)
{
    const std::string longIsp(100, 'P');
    // Each field is cut to a fixed width instead of being refused: the date to 11 bytes, the time
    // to 8, the day to 2, the utilisation to 7 and the provider to 48. The second line must still
    // come out as its own record, so the cut-off bytes are not read as later fields.
    const std::string bytes =
        "01.05.2000XXXXX 10:20:00:99 Sobota 0:30:00 500 5 1 2 3 45678901234 " + longIsp + " tail\n" + kLine2;
    const auto log = ConnectionLog::parse(bytes);
    ASSERT_EQ(log.RecordCount, 2);
    EXPECT_EQ(log.text(0, T::Date), "01.05.2000X");
    EXPECT_EQ(log.text(0, T::Time), "10:20:00");
    EXPECT_EQ(log.text(0, T::Day), "So");
    EXPECT_EQ(log.text(0, T::Utilisation), "4567890");
    EXPECT_EQ(log.text(0, T::Isp), std::string(47, 'P')); // 48 bytes with the blank before it
    EXPECT_EQ(log.text(1, T::Isp), "EuroWeb");
}

TEST(ConnectionLogTest, LinesWithBadNumbersAreSkippedAndNamedOnce)
{
    // "12x" sits where the price belongs, and 99999999999 sits where the speed belongs, beyond the
    // int32 range; both lines are skipped.
    const std::string bytes = std::string(kLine1) + "03.05.2000 10:00:00 Ut 0:01:00 12x 1 1 1 1 1 Bad\n" +
                              kLine2 + "04.05.2000 10:00:00 St 0:01:00 1 1 1 1 99999999999 1 Big\n";
    const auto log = ConnectionLog::parse(bytes);
    EXPECT_EQ(isps(log), (std::vector<std::string>{"Slovanet a.s.", "EuroWeb"}));
    EXPECT_EQ(log.Records[1].RowRecord, 1);
    EXPECT_EQ(log.skippedCount, 2);
    // firstSkipped keeps the 1-based line number and only the offending field, not the whole line.
    EXPECT_EQ(log.firstSkipped.lineNumber, 2);
    EXPECT_EQ(log.firstSkipped.text, "12x");
    // The message gives the skip count in parentheses and quotes only the first skipped line.
    EXPECT_EQ(
        skippedLinesMessage(log),
        "Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a boli vynechané (2). "
        "Prvý z nich je riadok 2: \"12x\"");
}

TEST(ConnectionLogTest, ANumberHoldingNulBytesIsNoNumber)
{
    // Found by fuzzing: the plain reading took "7\0\0" for 7, as a C string would.
    using namespace std::string_literals;
    const std::string bytes =
        "23.02.2001 14:22:11 Pi 0:09:00 7\0\0 5 119588 1403921 49333 46 Nextra\r\n"s + kLine2;
    const auto log = ConnectionLog::parse(bytes);
    // The whole line is refused, the field text is reported with its NULs, and referenceParse
    // agrees on both counts.
    EXPECT_EQ(isps(log), std::vector<std::string>{"EuroWeb"});
    EXPECT_EQ(log.skippedCount, 1);
    EXPECT_EQ(log.firstSkipped.text, "7\0\0"s);
    std::int64_t refSkipped = 0;
    EXPECT_EQ(referenceParse(bytes, refSkipped).size(), 1u);
    EXPECT_EQ(refSkipped, 1);
}

TEST(ConnectionLogTest, NumbersWithLeadingZerosAreRead)
{
    // Found by fuzzing: eleven digits were too many even when they were a small number.
    const auto log = ConnectionLog::parse("18.1 So 0:09:51 \x17"
                                          "2 27888888 0 100 00000049333 46 Nextra\r\n" +
                                          std::string(kLine2));
    ASSERT_EQ(log.RecordCount, 2);
    EXPECT_EQ(log.skippedCount, 0);
    EXPECT_EQ(log.Records[0].Price, 27888888);
    EXPECT_EQ(log.Records[0].Received, 49333);
    EXPECT_EQ(log.text(0, T::Duration), "\x17"
                                        "2");
    EXPECT_EQ(log.Records[0].Speed, 46);
    EXPECT_EQ(log.text(0, T::Utilisation), "Nextra");
}

TEST(ConnectionLogTest, AnIncompleteLastRecordIsNamedByWhatItHolds)
{
    // The record is cut short after its duration but ends in a line feed, so unlike an
    // unterminated line it is counted.
    const auto log = ConnectionLog::parse(std::string(kLine1) + "\n02.05.2000 21:00:00 Ne 1:00:00\n");
    EXPECT_EQ(log.RecordCount, 1);
    EXPECT_EQ(log.skippedCount, 1);
    EXPECT_EQ(log.firstSkipped.lineNumber, 3);
    EXPECT_EQ(log.firstSkipped.text, "02.05.2000 21:00:00 Ne 1:00:00");
}

TEST(ConnectionLogTest, ALogThatIsAFolderIsReportedAsMissing)
{
    test::TempDir dir;
    // A directory named evidor.log gets the same missing-file prompt and an empty log as a file
    // that does not exist.
    std::filesystem::create_directory(dir.file("evidor.log"));
    test::RecordingPrompts prompts;
    const auto log = LoadLog(dir.path(), prompts);
    EXPECT_EQ(log.RecordCount, 0);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Neexistuje subor evidor.log"});
}

TEST(ConnectionLogTest, LoadLogReportsAMissingLogAndSkippedLines)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    auto log = LoadLog(dir.path(), prompts);
    EXPECT_EQ(log.RecordCount, 0);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Neexistuje subor evidor.log"});

    // An empty file is not missing: no records and no prompt. The prompts are cleared so the next
    // checks see only this load's.
    dir.write("evidor.log", "");
    prompts.shown.clear();
    log = LoadLog(dir.path(), prompts);
    EXPECT_EQ(log.RecordCount, 0);
    EXPECT_TRUE(prompts.shown.empty());

    dir.write("evidor.log", std::string(kLine1) + "x x x x y 1 1 1 1 1 z\n");
    log = LoadLog(dir.path(), prompts);
    EXPECT_EQ(log.RecordCount, 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.find("riadok 2: \"y\""), std::string::npos);
}

TEST(ConnectionLogTest, AgreesWithAPlainReadingOnRandomLogs)
{
    // A fixed seed makes each failing input reproducible; the input is also printed with every
    // failure.
    std::mt19937 rng(12345);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string seps[] = {" ", " ", " ", "  ", "\t", " \t "};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int lines = 1 + pick(12);
        for (int l = 0; l < lines; ++l) {
            // About one line in ten is blank, ending either in LF or in blanks and CR LF.
            if (pick(10) == 0) {
                bytes += pick(2) ? "\n" : "  \r\n";
                continue;
            }
            // Eight to eleven fields, and in seven lines of eight two more, giving 10 to 13; this
            // mixes short, full and overfull records.
            const int fields = 8 + pick(4) + (pick(8) == 0 ? 0 : 2);
            if (pick(3) == 0)
                bytes += seps[pick(6)];
            for (int f = 0; f < fields; ++f) {
                if (f)
                    bytes += seps[pick(6)];
                // Most fields are 1 to 12 characters; one in six runs up to 140, past every cut
                // width.
                const int len = 1 + (pick(6) == 0 ? pick(140) : pick(12));
                for (int c = 0; c < len; ++c)
                    bytes +=
                        pick(5) == 0 ? static_cast<char>('a' + pick(26)) : static_cast<char>('0' + pick(10));
                // About one field in twenty gets a minus sign in front of it.
                if (pick(20) == 0)
                    bytes.insert(bytes.size() - static_cast<std::size_t>(len), "-");
            }
            if (pick(2))
                bytes += " Provider " + std::string(static_cast<std::size_t>(pick(70)), 'x') + seps[pick(6)];
            bytes += pick(4) == 0 ? "\r\n" : "\n";
        }
        // In a third of the rounds a last record with no line feed is appended.
        if (pick(3) == 0)
            bytes += "01.01.2000 10:00:00 Po 0:00:01 1 1 1 1 1 1 unterminated";
        std::int64_t refSkipped = 0;
        const auto ref = referenceParse(bytes, refSkipped);
        const auto log = ConnectionLog::parse(bytes);
        // The counts must match before the loop indexes both sides by the reference's size.
        ASSERT_EQ(log.RecordCount, static_cast<std::int32_t>(ref.size())) << bytes;
        EXPECT_EQ(log.skippedCount, refSkipped) << bytes;
        for (std::size_t i = 0; i < ref.size(); ++i) {
            const auto& r = log.Records[i];
            for (int t = 0; t < T::TextCount; ++t)
                ASSERT_EQ(log.text(r, static_cast<T::Text>(t)), ref[i].texts[static_cast<std::size_t>(t)])
                    << bytes;
            EXPECT_EQ(r.Price, ref[i].numbers[0]);
            EXPECT_EQ(r.Impulses, ref[i].numbers[1]);
            EXPECT_EQ(r.Sent, ref[i].numbers[2]);
            EXPECT_EQ(r.Received, ref[i].numbers[3]);
            EXPECT_EQ(r.Speed, ref[i].numbers[4]);
        }
    }
}

namespace {

// Random logs with what a long-lived log gathers: damaged numbers, records whose fields run on
// over several lines, blank lines, long lines, CR LF and LF, and sometimes an incomplete last
// record or a last line without its line feed. Dates fall into three years.
std::string randomLog(std::mt19937& rng, int lines)
{
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // Each bad value must make its line skipped: letters, too many digits, a bare sign, one past
    // the int32 maximum and a control byte.
    const std::string badNumbers[] = {"12x", "99999999999", "-", "2147483648", "\x01"};
    // Edge values that must still be read: a sign, leading zeros and both int32 limits.
    const std::string goodNumbers[] = {"0", "-5", "+7", "0000000000012", "2147483647", "-2147483648"};
    std::string bytes;
    for (int l = 0; l < lines; ++l) {
        const std::string eol = pick(3) == 0 ? "\r\n" : "\n";
        if (pick(15) == 0) {
            bytes += pick(2) ? eol : " \t" + eol;
            continue;
        }
        // Days run only from 1 to 28, so every generated date exists in every month.
        std::vector<std::string> f = {two(1 + pick(28)) + "." + two(1 + pick(12)) + "." +
                                          std::to_string(1999 + pick(3)),
                                      two(pick(24)) + ":" + two(pick(60)) + ":00", "Po",
                                      std::to_string(pick(3)) + ":" + two(pick(60)) + ":" + two(pick(60))};
        for (int n = 0; n < 5; ++n)
            f.push_back(pick(12) == 0 ? goodNumbers[pick(6)] : std::to_string(pick(100000)));
        f.push_back(std::to_string(pick(100)));
        if (pick(25) == 0)
            f[4 + static_cast<std::size_t>(pick(5))] = badNumbers[pick(5)];
        if (pick(30) == 0)
            f[0] = pick(2) ? "1.5.2000" : "2000-05-15";
        std::string line;
        for (std::size_t i = 0; i < f.size(); ++i) {
            line += f[i];
            // Now and then the fields run on to the next line.
            line += pick(40) == 0 ? eol : (pick(10) == 0 ? "\t " : " ");
        }
        // One provider in twenty is 60 to 179 bytes, longer than the provider's cut width.
        line += pick(20) == 0 ? std::string(static_cast<std::size_t>(60 + pick(120)), 'P') : "Net Provider";
        bytes += line + eol;
    }
    // Cases 0 and 1 give an unterminated record and a terminated but incomplete one; the other two
    // cases add nothing.
    switch (pick(4)) {
    case 0:
        bytes += "01.01.2000 10:00:00 Po 0:00:01 1 1 1 1 1 1 unterminated";
        break;
    case 1:
        bytes += "01.01.2000 10:00:00 Po 0:00:01\n";
        break;
    default:
        break;
    }
    return bytes;
}

void expectSameLog(const ConnectionLog& a, const ConnectionLog& b, const std::string& what)
{
    // Counts are asserted first so the loop below can index both logs; in this helper an assertion
    // failure returns from the helper only.
    ASSERT_EQ(a.RecordCount, b.RecordCount) << what;
    ASSERT_EQ(a.Records.size(), b.Records.size()) << what;
    EXPECT_EQ(a.skippedCount, b.skippedCount) << what;
    EXPECT_EQ(a.firstSkipped.lineNumber, b.firstSkipped.lineNumber) << what;
    EXPECT_EQ(a.firstSkipped.text, b.firstSkipped.text) << what;
    for (std::int32_t k = 0; k < a.RecordCount; ++k) {
        const T& x = a.Records[static_cast<std::size_t>(k)];
        const T& y = b.Records[static_cast<std::size_t>(k)];
        for (int t = 0; t < T::TextCount; ++t)
            ASSERT_EQ(a.text(x, static_cast<T::Text>(t)), b.text(y, static_cast<T::Text>(t))) << what << k;
        ASSERT_EQ(std::tie(x.Price, x.Impulses, x.Sent, x.Received, x.Speed, x.RowRecord),
                  std::tie(y.Price, y.Impulses, y.Sent, y.Received, y.Speed, y.RowRecord))
            << what << k;
        // recordNumber must also agree, so a split or period parse cannot renumber records.
        ASSERT_EQ(a.recordNumber(k), b.recordNumber(k)) << what << k;
    }
}

LogParseOptions threadsOf(unsigned threads, std::optional<PeriodKey> period = std::nullopt)
{
    LogParseOptions o;
    o.threads = threads;
    // A minimum of one byte per thread makes even a tiny log split, so chunk edges fall inside
    // short logs.
    o.minBytesPerThread = 1; // split even the smallest log
    o.period = period;
    return o;
}

} // namespace

// Every split of the log across threads must give the one-thread result exactly, including which
// line is named first among the skipped.
TEST(ConnectionLogTest, ThreadsGiveTheRecordsAndMessagesOfOnePass)
{
    std::mt19937 rng(2468);
    for (int round = 0; round < 200; ++round) {
        const std::string bytes = randomLog(rng, 1 + static_cast<int>(rng() % 60));
        const auto one = ConnectionLog::parse(bytes, threadsOf(1));
        for (unsigned threads : {2u, 3u, 4u, 8u})
            expectSameLog(ConnectionLog::parse(bytes, threadsOf(threads)), one,
                          std::to_string(threads) + " threads on\n" + bytes);
        // The default, one thread a core, on a log long enough to be split.
        if (round == 0) {
            std::string big;
            // The log is grown to at least three times the default minimum per thread, so the
            // default options have room to split it.
            while (big.size() < 3 * LogParseOptions{}.minBytesPerThread)
                big += randomLog(rng, 500);
            expectSameLog(ConnectionLog::parse(big), ConnectionLog::parse(big, threadsOf(1)), "a long log");
        }
    }
}

TEST(ConnectionLogTest, APeriodBuildsOnlyItsRecordsNumberedAsInTheWholeLog)
{
    const auto sk = slovakRegional();
    std::mt19937 rng(1357);
    for (int round = 0; round < 100; ++round) {
        const std::string bytes = randomLog(rng, 1 + static_cast<int>(rng() % 80));
        auto whole = ConnectionLog::parse(bytes, threadsOf(1));
        for (const PeriodKey period :
             {PeriodKey{0, 2000}, PeriodKey{5, 2000}, PeriodKey{12, 1999}, PeriodKey{0, 1998}}) {
            for (unsigned threads : {1u, 3u}) {
                auto part = ConnectionLog::parse(bytes, threadsOf(threads, period));
                const std::string what = "period " + std::to_string(period.month) + "/" +
                                         std::to_string(period.year) + ", " + std::to_string(threads) +
                                         " threads on\n" + bytes;
                // The messages name the same lines as the whole log's.
                EXPECT_EQ(part.skippedCount, whole.skippedCount) << what;
                EXPECT_EQ(part.firstSkipped.lineNumber, whole.firstSkipped.lineNumber) << what;
                EXPECT_EQ(part.firstSkipped.text, whole.firstSkipped.text) << what;
                // The records are the period's of the whole log, in order, with their numbers.
                std::vector<std::int32_t> inPeriod;
                // The whole-log indices of the records InPeriod selects, in order, form the
                // expected mapping.
                for (std::int32_t k = 0; k < whole.RecordCount; ++k)
                    if (InPeriod(whole, k, period.month, period.year))
                        inPeriod.push_back(k);
                ASSERT_EQ(part.RecordCount, static_cast<std::int32_t>(inPeriod.size())) << what;
                for (std::int32_t k = 0; k < part.RecordCount; ++k) {
                    const T& x = part.Records[static_cast<std::size_t>(k)];
                    const T& y =
                        whole.Records[static_cast<std::size_t>(inPeriod[static_cast<std::size_t>(k)])];
                    // recordNumber maps a period record back to its whole-log index, while
                    // RowRecord restarts at 0 within the period.
                    ASSERT_EQ(part.recordNumber(k), inPeriod[static_cast<std::size_t>(k)]) << what;
                    EXPECT_EQ(x.RowRecord, k) << what;
                    for (int t = 0; t < T::TextCount; ++t)
                        ASSERT_EQ(part.text(x, static_cast<T::Text>(t)),
                                  whole.text(y, static_cast<T::Text>(t)))
                            << what;
                    ASSERT_EQ(std::tie(x.Price, x.Impulses, x.Sent, x.Received, x.Speed),
                              std::tie(y.Price, y.Impulses, y.Sent, y.Received, y.Speed))
                        << what;
                }
                // The period's listing, its totals and its messages are the whole log's.
                const PeriodResult a = ShowPeriod(part, period.month, period.year, sk);
                const PeriodResult b = ShowPeriod(whole, period.month, period.year, sk);
                EXPECT_EQ(a.rows, b.rows) << what;
                EXPECT_EQ(std::tie(a.labels.lCelkovyCas, a.labels.Impulzy, a.labels.CelkovaSuma,
                                   a.labels.CelkovoPrijate, a.labels.CelkovoOdoslane, a.labels.PriemRychlost),
                          std::tie(b.labels.lCelkovyCas, b.labels.Impulzy, b.labels.CelkovaSuma,
                                   b.labels.CelkovoPrijate, b.labels.CelkovoOdoslane, b.labels.PriemRychlost))
                    << what;
                EXPECT_EQ(unreadableDurationsMessage(a.unreadableDurations),
                          unreadableDurationsMessage(b.unreadableDurations))
                    << what;
                for (std::int32_t r = 1; r <= a.rows; ++r)
                    for (int c = 0; c < 10; ++c)
                        ASSERT_EQ(gridCell(part, recordOfRow(part, r), c, sk),
                                  gridCell(whole, recordOfRow(whole, r), c, sk))
                            << what;
            }
        }
    }
}

TEST(ConnectionLogTest, LoadLogMapsTheFileAndTellsTheSameForAPeriod)
{
    test::TempDir dir;
    dir.write("evidor.log",
              std::string(kLine1) + "x x x x y 1 1 1 1 1 z\n" + kLine2 + "03.05.1999 10:00:00 Po 0:01:00");
    test::RecordingPrompts whole, part;
    const auto all = LoadLog(dir.path(), whole);
    LogParseOptions may;
    may.period = PeriodKey{5, 2000};
    const auto period = LoadLog(dir.path(), part, may);
    EXPECT_EQ(isps(all), (std::vector<std::string>{"Slovanet a.s.", "EuroWeb"}));
    // Both records fall in May 2000, so the period load holds them all and shows the same prompt.
    EXPECT_EQ(isps(period), isps(all));
    EXPECT_EQ(part.texts(), whole.texts());
    ASSERT_EQ(whole.shown.size(), 1u);
    EXPECT_NE(whole.shown[0].text.find("(1). Prvý z nich je riadok 2: \"y\""), std::string::npos);

    may.period = PeriodKey{6, 2000};
    // No record falls in June 2000, so the period load gives an empty log.
    const auto june = LoadLog(dir.path(), part, may);
    EXPECT_EQ(june.RecordCount, 0);
}

TEST(ConnectionLogTest, AMappedLogEndingAtAPagesEndReadsToItsLastLine)
{
    // The line splitter looks 128 bytes ahead; a mapping ends with its last page. Lines of 64
    // bytes, 1024 of them, end exactly at the end of a page of 4 KB, 16 KB or 64 KB.
    std::string line = "01.05.2000 10:20:00 So 0:30:00 500 5 1000 2000 33600 45 Isp";
    // Padding to 63 characters plus the line feed gives exactly 64 bytes per line.
    line += std::string(63 - line.size(), 'x') + "\n";
    ASSERT_EQ(line.size(), 64u);
    // The provider is "Isp" followed by its padding, up to but not including the line feed.
    const std::string isp = line.substr(line.find("Isp"), 63 - line.find("Isp"));
    std::string bytes;
    for (int i = 0; i < 1024; ++i)
        bytes += line;
    test::TempDir dir;
    // Cut 0 ends the file exactly at 65536 bytes, a page boundary for 4, 16 and 64 KB pages. Cut 1
    // removes the last line feed, and cut 64 removes the last line whole; each leaves 1023 records
    // and no prompt.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{64}}) {
        dir.write("evidor.log", std::string_view(bytes).substr(0, bytes.size() - cut));
        test::RecordingPrompts prompts;
        LogParseOptions may;
        may.period = PeriodKey{5, 2000};
        const auto log = LoadLog(dir.path(), prompts, may);
        EXPECT_EQ(log.RecordCount, cut == 0 ? 1024 : 1023) << cut;
        EXPECT_EQ(log.text(log.RecordCount - 1, T::Isp), isp) << cut;
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST(ConnectionLogTest, AppendedBytesGiveWhatTheWholeLogGives)
{
    // Cut anywhere, mid-line and mid-field included, and appended piece by piece, a log is at
    // every step what a parse of the bytes so far gives: records, numbers, lines left out.
    std::mt19937 rng(97531);
    for (int round = 0; round < 300; ++round) {
        const std::string bytes = randomLog(rng, 1 + static_cast<int>(rng() % 40));
        // The first parse may take anything from no bytes to the whole log.
        std::size_t at = rng() % (bytes.size() + 1);
        ConnectionLog log = ConnectionLog::parse(bytes.substr(0, at));
        while (at < bytes.size()) {
            // Pieces are mostly 1 to 90 bytes, and in about one step of four up to the whole log's
            // length.
            const std::size_t piece = 1 + rng() % (rng() % 4 == 0 ? bytes.size() : 90);
            const std::size_t before = static_cast<std::size_t>(log.RecordCount);
            const AppendResult added = log.append(std::string_view(bytes).substr(at, piece));
            // The last piece may reach past the end; substr stops at the end, and at is clamped to
            // match.
            at = std::min(bytes.size(), at + piece);
            EXPECT_EQ(added.firstRecord, static_cast<std::int32_t>(before));
            EXPECT_EQ(added.records, log.RecordCount - static_cast<std::int32_t>(before));
            // bytes() returns everything appended so far, piece borders included.
            EXPECT_EQ(log.bytes(), bytes.substr(0, at));
            expectSameLog(log, ConnectionLog::parse(bytes.substr(0, at)),
                          "appended up to " + std::to_string(at) + " of\n" + bytes);
        }
    }
}

TEST(ConnectionLogTest, AppendedLinesAreReadWholeAndNamedWhenLeftOut)
{
    ConnectionLog log = ConnectionLog::parse(kLine1);
    const std::string line2 = kLine2;

    // Half a line waits for its line feed: no record, nothing named.
    AppendResult a = log.append(line2.substr(0, 30));
    EXPECT_EQ(a.records, 0);
    EXPECT_EQ(a.skippedCount, 0);
    EXPECT_EQ(log.RecordCount, 1);
    a = log.append(line2.substr(30));
    EXPECT_EQ(a.firstRecord, 1);
    EXPECT_EQ(a.records, 1);
    EXPECT_EQ(a.skippedCount, 0);
    EXPECT_EQ(log.text(1, T::Isp), "EuroWeb");
    EXPECT_EQ(log.Records[1].RowRecord, 1);
    // The first record's texts survive the buffer's growth.
    for (int i = 0; i < 2000; ++i)
        log.append(kLine2);
    EXPECT_EQ(log.text(0, T::Isp), "Slovanet a.s.");
    // The two starting records plus the 2000 appended ones.
    EXPECT_EQ(log.RecordCount, 2002);

    // A damaged line that comes whole is left out and named as a load names it.
    a = log.append("03.05.2000 10:00:00 Po 0:01:00 1x0 1 1 1 1 1 Bad\n");
    EXPECT_EQ(a.records, 0);
    EXPECT_EQ(a.skippedCount, 1);
    EXPECT_EQ(a.firstSkipped.lineNumber, 2003);
    EXPECT_EQ(a.firstSkipped.text, "1x0");
    EXPECT_EQ(log.skippedCount, 1);
    // The overload built from an append result gives the same message as one built from the log.
    EXPECT_EQ(skippedLinesMessage(a.skippedCount, a.firstSkipped), skippedLinesMessage(log));

    // A line that lacks fields is named, and a later line may still complete its record, as
    // the format reads fields over line ends.
    a = log.append("04.05.2000 10:00:00 Po 0:02:00 200\n");
    EXPECT_EQ(a.records, 0);
    EXPECT_EQ(a.skippedCount, 1);
    EXPECT_EQ(a.firstSkipped.text, "04.05.2000 10:00:00 Po 0:02:00 200");
    EXPECT_EQ(log.skippedCount, 2);
    a = log.append("\n");
    // A blank line does not end the unfinished record, and the record is not named a second time.
    EXPECT_EQ(a.skippedCount, 0); // the same unfinished record: named once
    a = log.append("2 10 20 33600 50 Completed\n");
    EXPECT_EQ(a.records, 1);
    EXPECT_EQ(a.skippedCount, 0);
    // Once the record is completed its earlier skip is withdrawn, and the log's count falls from 2
    // back to 1.
    EXPECT_EQ(log.skippedCount, 1);
    EXPECT_EQ(log.text(a.firstRecord, T::Date), "04.05.2000");
    EXPECT_EQ(log.text(a.firstRecord, T::Isp), "Completed");
    // After all these appends the log still equals a fresh parse of its own bytes.
    expectSameLog(log, ConnectionLog::parse(log.bytes()), "the whole log");
}

TEST(ConnectionLogTest, OnlyALogParsedWholeTakesAppendedBytes)
{
    LogParseOptions o;
    o.period = PeriodKey{5, 2000};
    ConnectionLog log = ConnectionLog::parse(kLine1, o);
    // A log parsed for a period holds only part of the records, and it refuses appends with
    // std::logic_error.
    EXPECT_THROW(log.append(kLine2), std::logic_error);
    // A default-constructed log takes appends as a log of no bytes would.
    ConnectionLog empty;
    EXPECT_EQ(empty.append(kLine1).records, 1);
    EXPECT_EQ(empty.text(0, T::Isp), "Slovanet a.s.");
}
