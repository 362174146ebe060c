// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/LogFollower.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

using namespace evidor;
using T = TConnectionRecord;

namespace {

// Builds one meter line for May 2000 with the given day and provider and a CRLF end, so records
// differ only in date and provider: line(3, "C") gives "03.05.2000 10:00:00 Po 0:01:00 100 1 10 20
// 33600 50 C\r\n".
std::string line(int day, const char* isp)
{
    return (day < 10 ? "0" : "") + std::to_string(day) +
           ".05.2000 10:00:00 Po 0:01:00 100 1 10 20 33600 50 " + isp + "\r\n";
}

// Opens the log in binary append mode, so the bytes land after the current end with no line-end
// translation. The unnamed stream closes at the end of the statement, so the bytes are in the file
// before the next poll.
void appendTo(const test::TempDir& dir, const std::string& bytes)
{
    std::ofstream(std::filesystem::path(dir.file("evidor.log")), std::ios::binary | std::ios::app)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The followed log is what a fresh load of the file gives.
void expectFreshLoad(const test::TempDir& dir, const ConnectionLog& log)
{
    // A second follower on the same folder starts from byte 0, so it shows what the first one
    // should hold after its polls.
    LogFollower fresh(dir.path());
    ConnectionLog whole;
    fresh.load(whole);
    // ASSERT, not EXPECT: the loop below indexes both logs by the same record number and must stop
    // if their counts differ.
    ASSERT_EQ(log.RecordCount, whole.RecordCount);
    EXPECT_EQ(log.skippedCount, whole.skippedCount);
    EXPECT_EQ(log.firstSkipped.lineNumber, whole.firstSkipped.lineNumber);
    for (std::int32_t k = 0; k < log.RecordCount; ++k) {
        // Walks every text field by index from 0 up to T::TextCount, so a field added to the enum
        // is compared too.
        for (int t = 0; t < T::TextCount; ++t)
            EXPECT_EQ(log.text(k, static_cast<T::Text>(t)), whole.text(k, static_cast<T::Text>(t)));
        const T& a = log.Records[static_cast<std::size_t>(k)];
        const T& b = whole.Records[static_cast<std::size_t>(k)];
        EXPECT_EQ(std::tie(a.Price, a.Impulses, a.Sent, a.Received, a.Speed, a.RowRecord),
                  std::tie(b.Price, b.Impulses, b.Sent, b.Received, b.Speed, b.RowRecord));
    }
}

} // namespace

TEST(LogFollowerTest, ReadsOnlyWhatWasAppended)
{
    test::TempDir dir;
    dir.write("evidor.log", line(1, "A") + line(2, "B"));
    LogFollower follower(dir.path());
    ConnectionLog log;
    LogUpdate u = follower.load(log);
    EXPECT_EQ(u.change, LogChange::Reloaded);
    EXPECT_FALSE(u.fault);
    EXPECT_EQ(log.RecordCount, 2);
    // After the load, the follower's offset is at the end of the bytes the log holds, which is
    // where the next poll starts.
    EXPECT_EQ(follower.offset(), log.bytes().size());

    // Nothing was appended, so poll reports None.
    EXPECT_EQ(follower.poll(log).change, LogChange::None);

    appendTo(dir, line(3, "C"));
    u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Appended);
    // firstNew is the zero-based index of the first added record: two records were there, so the
    // new one is 2.
    EXPECT_EQ(u.firstNew, 2);
    EXPECT_EQ(log.RecordCount, 3);
    EXPECT_EQ(log.text(2, T::Isp), "C");
    expectFreshLoad(dir, log);

    // A change before the last bytes read is not read again: only the appended part is. (The
    // meter only appends; a file rewritten in place is caught by its last bytes, below.)
    std::string bytes = dir.read("evidor.log");
    // Turns "01.05.2000" in the file into "21.05.2000" and keeps the file's length.
    bytes[0] = '2';
    {
        // Opening with in|out and without trunc or app writes the one byte over position 0 and
        // keeps the rest of the file.
        std::fstream f(std::filesystem::path(dir.file("evidor.log")),
                       std::ios::binary | std::ios::in | std::ios::out);
        f.write(bytes.data(), 1);
    }
    appendTo(dir, line(4, "D"));
    u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Appended);
    EXPECT_EQ(log.text(0, T::Date), "01.05.2000");
    EXPECT_EQ(log.text(3, T::Isp), "D");
}

TEST(LogFollowerTest, AHalfLineWaitsForItsLineEnd)
{
    test::TempDir dir;
    dir.write("evidor.log", line(1, "A"));
    LogFollower follower(dir.path());
    ConnectionLog log;
    follower.load(log);
    const std::string l2 = line(2, "Second");
    // The first 25 bytes end inside the duration field, at "02.05.2000 10:00:00 Po 0:", with no
    // line end.
    appendTo(dir, l2.substr(0, 25));
    LogUpdate u = follower.poll(log);
    EXPECT_EQ(log.RecordCount, 1);
    // An unfinished last line is neither a record nor a skipped line.
    EXPECT_EQ(u.skippedCount, 0);
    EXPECT_EQ(logUpdateMessage(u), "");
    // Bytes 25 to 54 end after " Sec", still short of the CRLF, so nothing is read yet.
    appendTo(dir, l2.substr(25, 30));
    u = follower.poll(log);
    EXPECT_EQ(log.RecordCount, 1);
    EXPECT_EQ(u.skippedCount, 0);
    // The rest, "ond\r\n", completes the line, and it is read as one record with the whole
    // provider name.
    appendTo(dir, l2.substr(55));
    u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Appended);
    EXPECT_EQ(log.RecordCount, 2);
    EXPECT_EQ(log.text(1, T::Isp), "Second");
    expectFreshLoad(dir, log);
}

TEST(LogFollowerTest, ADamagedLineIsNamed)
{
    test::TempDir dir;
    dir.write("evidor.log", line(1, "A"));
    LogFollower follower(dir.path());
    ConnectionLog log;
    follower.load(log);
    appendTo(dir, "02.05.2000 10:00:00 Po 0:01:00 1O0 1 10 20 33600 50 Bad\r\n" + line(3, "C"));
    const LogUpdate u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Appended);
    EXPECT_EQ(log.RecordCount, 2);
    EXPECT_EQ(u.skippedCount, 1);
    // The line number counts from the start of the file, not from the start of the append.
    EXPECT_EQ(logUpdateMessage(u),
              "Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a "
              "boli vynechané (1). Prvý z nich je riadok 2: \"1O0\"");
    // A fresh load skips the same line and names the same line number, so the follower counts
    // lines across polls.
    expectFreshLoad(dir, log);
}

TEST(LogFollowerTest, AShrunkReplacedOrRewrittenFileIsReadWhole)
{
    test::TempDir dir;
    dir.write("evidor.log", line(1, "A") + line(2, "B") + line(3, "C"));
    LogFollower follower(dir.path());
    ConnectionLog log;
    follower.load(log);

    // Cut: read again whole.
    dir.write("evidor.log", line(1, "A"));
    // The file is now shorter than the offset, so poll reads it whole.
    LogUpdate u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Reloaded);
    EXPECT_EQ(log.RecordCount, 1);
    expectFreshLoad(dir, log);

    // Replaced by another file (a new inode), even a longer one that begins the same.
    dir.write("new.log", line(1, "A") + line(5, "E") + line(6, "F"));
    std::filesystem::rename(dir.file("new.log"), dir.file("evidor.log"));
    u = follower.poll(log);
    // Reloaded, not Appended, although the new file begins with the one line read before.
    EXPECT_EQ(u.change, LogChange::Reloaded);
    EXPECT_EQ(log.RecordCount, 3);
    EXPECT_EQ(log.text(1, T::Isp), "E");
    expectFreshLoad(dir, log);

    // Rewritten in place, longer, with other last bytes: read again whole.
    dir.write("evidor.log", line(7, "G") + line(8, "H") + line(9, "I") + line(10, "J"));
    // The file is longer than the offset, yet its bytes where the last read ended differ, so the
    // tail is not appended and the file is read whole.
    u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Reloaded);
    EXPECT_EQ(log.RecordCount, 4);
    EXPECT_EQ(log.text(0, T::Isp), "G");
    expectFreshLoad(dir, log);
}

TEST(LogFollowerTest, AMissingLogIsEmptyUntilItComes)
{
    test::TempDir dir;
    LogFollower follower(dir.path());
    ConnectionLog log;
    LogUpdate u = follower.load(log);
    // A missing file is reported as a fault in the update, and the log stays empty.
    EXPECT_EQ(u.fault, ReadFault::Missing);
    EXPECT_EQ(logUpdateMessage(u), "Neexistuje subor evidor.log");
    EXPECT_EQ(follower.poll(log).change, LogChange::None);

    dir.write("evidor.log", line(1, "A"));
    // The file appearing counts as a reload from nothing, with no fault.
    u = follower.poll(log);
    EXPECT_EQ(u.change, LogChange::Reloaded);
    EXPECT_FALSE(u.fault);
    EXPECT_EQ(log.RecordCount, 1);

    std::filesystem::remove(dir.file("evidor.log"));
    u = follower.poll(log);
    // Removing the file empties the log and reports Reloaded together with the Missing fault.
    EXPECT_EQ(u.change, LogChange::Reloaded);
    EXPECT_EQ(u.fault, ReadFault::Missing);
    EXPECT_EQ(log.RecordCount, 0);
    EXPECT_EQ(follower.poll(log).change, LogChange::None);

    // A folder of that name is no log, and is not read again until it changes.
    std::filesystem::create_directory(dir.file("evidor.log"));
    EXPECT_EQ(follower.poll(log).change, LogChange::None);
}
