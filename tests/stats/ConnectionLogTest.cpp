#include "stats/ConnectionLog.h"
#include "support/RecordingPrompts.h"
#include "support/ReferenceLog.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using namespace evidor;
using T = TConnectionRecord;
using test::referenceParse;

namespace {

const char* kLine1 = "01.05.2000 10:20:00 So 0:30:00 500 5 1000 2000 33600 45 Slovanet a.s.\n";
const char* kLine2 = "02.05.2000 21:00:00 Ne 1:00:00 1200 12 3000 4000 28800 60 EuroWeb\n";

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
    EXPECT_EQ(r.RowRecord, 0);
}

TEST(ConnectionLogTest, LinesBlanksAndTheUnfinishedLastLine)
{
    const std::string l1 = kLine1, l2 = kLine2;
    std::string unterminated = l2.substr(0, l2.size() - 1);
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> isps;
    };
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
        EXPECT_EQ(log.skippedCount, 0) << c.name;
    }
}

TEST(ConnectionLogTest, OverlongFieldsAreCutAndStayInStepWithTheLines)
{
    const std::string longIsp(100, 'P');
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
    const std::string bytes = std::string(kLine1) + "03.05.2000 10:00:00 Ut 0:01:00 12x 1 1 1 1 1 Bad\n" +
                              kLine2 + "04.05.2000 10:00:00 St 0:01:00 1 1 1 1 99999999999 1 Big\n";
    const auto log = ConnectionLog::parse(bytes);
    EXPECT_EQ(isps(log), (std::vector<std::string>{"Slovanet a.s.", "EuroWeb"}));
    EXPECT_EQ(log.Records[1].RowRecord, 1);
    EXPECT_EQ(log.skippedCount, 2);
    EXPECT_EQ(log.firstSkipped.lineNumber, 2);
    EXPECT_EQ(log.firstSkipped.text, "12x");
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
    const auto log = ConnectionLog::parse(std::string(kLine1) + "\n02.05.2000 21:00:00 Ne 1:00:00\n");
    EXPECT_EQ(log.RecordCount, 1);
    EXPECT_EQ(log.skippedCount, 1);
    EXPECT_EQ(log.firstSkipped.lineNumber, 3);
    EXPECT_EQ(log.firstSkipped.text, "02.05.2000 21:00:00 Ne 1:00:00");
}

TEST(ConnectionLogTest, ALogThatIsAFolderIsReportedAsMissing)
{
    test::TempDir dir;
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
    std::mt19937 rng(12345);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string seps[] = {" ", " ", " ", "  ", "\t", " \t "};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int lines = 1 + pick(12);
        for (int l = 0; l < lines; ++l) {
            if (pick(10) == 0) {
                bytes += pick(2) ? "\n" : "  \r\n";
                continue;
            }
            const int fields = 8 + pick(4) + (pick(8) == 0 ? 0 : 2);
            if (pick(3) == 0)
                bytes += seps[pick(6)];
            for (int f = 0; f < fields; ++f) {
                if (f)
                    bytes += seps[pick(6)];
                const int len = 1 + (pick(6) == 0 ? pick(140) : pick(12));
                for (int c = 0; c < len; ++c)
                    bytes +=
                        pick(5) == 0 ? static_cast<char>('a' + pick(26)) : static_cast<char>('0' + pick(10));
                if (pick(20) == 0)
                    bytes.insert(bytes.size() - static_cast<std::size_t>(len), "-");
            }
            if (pick(2))
                bytes += " Provider " + std::string(static_cast<std::size_t>(pick(70)), 'x') + seps[pick(6)];
            bytes += pick(4) == 0 ? "\r\n" : "\n";
        }
        if (pick(3) == 0)
            bytes += "01.01.2000 10:00:00 Po 0:00:01 1 1 1 1 1 1 unterminated";
        std::int64_t refSkipped = 0;
        const auto ref = referenceParse(bytes, refSkipped);
        const auto log = ConnectionLog::parse(bytes);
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
