// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/LargeBuffer.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace evidor {

/// One line of the connection log. The texts are not owned: they are (offset, length) pairs
/// into the log's text buffer, so a year of connections costs no allocation per record.
/// Read them through ConnectionLog::text().
struct TConnectionRecord
{
    enum Text : std::uint8_t
    {
        Date,
        Day,
        Time,
        Duration,
        Utilisation,
        Isp,
        TextCount
    };

    std::uint32_t textOffset[TextCount]{};
    std::uint8_t textLength[TextCount]{};
    std::int32_t Price = 0; ///< hundredths of a crown
    std::int32_t Impulses = 0;
    std::int32_t Received = 0; ///< bytes, log field 8
    std::int32_t Sent = 0;     ///< bytes, log field 7
    std::int32_t Speed = 0;    ///< bits per second
    /// The record's own index after loading; afterwards the row-to-record map: the record at
    /// position r holds the index of the record shown in grid row r + 1.
    std::int32_t RowRecord = 0;
};

/// Longest accepted text of each field, in bytes of the file; longer tokens are cut here.
inline constexpr std::uint8_t kFieldLimit[TConnectionRecord::TextCount] = {11, 2, 8, 11, 7, 48};

/// A line left out of the records: a numeric field that did not convert, or a last record with
/// fewer than ten fields.
struct SkippedLine
{
    std::int64_t lineNumber = 0; ///< 1-based line of the offending text
    std::string text;            ///< the offending number or the incomplete record (Windows-1250)
};

/// A billing period: a month of a year, or the whole year when `month` is 0. With a billing day
/// D other than 1 a month runs from its day D to the day before D of the next month, and the
/// year from D.1. to the day before D.1. of the next year.
struct PeriodKey
{
    std::uint16_t month = 0;
    std::uint16_t year = 0;
    std::uint16_t billingDay = 1;
};

/// Whether a record's `Date` text falls into the period: characters 1-2 are its day, 4-5 its
/// month, 7-10 its year. A date that is not of that fixed form falls into no period; with the
/// billing day 1 the day is not read, as the meter's own periods never did.
bool dateInPeriod(std::string_view date, PeriodKey period);

/// How a log is parsed.
struct LogParseOptions
{
    /// Only the records of this period are built. The other lines are still checked, so the
    /// lines left out and the records' numbers are those of the whole log.
    std::optional<PeriodKey> period;
    /// Threads that share the work, split at line boundaries; 0 takes one per core, at most
    /// kMaxParseThreads. The records and messages are the same for any number.
    unsigned threads = 0;
    /// The fewest bytes worth a thread of their own.
    std::size_t minBytesPerThread = std::size_t{1} << 20;
    /// Room for records appended later, beyond those of the log (a log that is followed).
    std::size_t spareRecords = 0;
};

/// Zero bytes the parse may read past a log's data: a buffer given to it carries them.
inline constexpr std::size_t kLogPadding = 128;

/// What `ConnectionLog::append` added.
struct AppendResult
{
    std::int32_t firstRecord = 0; ///< the first new record's index
    std::int32_t records = 0;     ///< how many records are new
    /// Lines of the appended part that were left out, as `skippedCount`/`firstSkipped` name
    /// them for the whole log.
    std::int64_t skippedCount = 0;
    SkippedLine firstSkipped;
};

inline constexpr unsigned kMaxParseThreads = 4;

/// The records of a log in one block of large-buffer memory of which only what is written is
/// ever touched, so threads can parse a long log straight into its place.
class RecordArray
{
public:
    RecordArray() = default;
    RecordArray(RecordArray&& other) noexcept
        : m_data(std::move(other.m_data)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    RecordArray& operator=(RecordArray&& other) noexcept
    {
        m_data = std::move(other.m_data);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        return *this;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    TConnectionRecord& operator[](std::size_t i) { return m_data.get()[i]; }
    const TConnectionRecord& operator[](std::size_t i) const { return m_data.get()[i]; }
    TConnectionRecord* begin() { return m_data.get(); }
    TConnectionRecord* end() { return m_data.get() + m_size; }
    const TConnectionRecord* begin() const { return m_data.get(); }
    const TConnectionRecord* end() const { return m_data.get() + m_size; }

    /// Room for `n` records; the records held are kept.
    void reserve(std::size_t n);
    void push_back(const TConnectionRecord& r)
    {
        if (m_size == m_capacity)
            reserve(m_capacity < 16 ? 16 : m_capacity * 2);
        ::new (static_cast<void*>(m_data.get() + m_size)) TConnectionRecord(r);
        ++m_size;
    }

private:
    friend class ConnectionLog;
    struct Free
    {
        void operator()(TConnectionRecord* p) const noexcept { freeLarge(p); }
    };
    std::unique_ptr<TConnectionRecord, Free> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

/// The whole log in memory: the text buffer and the records that point into it.
class ConnectionLog
{
public:
    RecordArray Records;
    std::int32_t RecordCount = 0;

    /// Lines left out because a numeric field did not convert or the last record lacks fields
    /// (how many, and the first).
    std::int64_t skippedCount = 0;
    SkippedLine firstSkipped;

    /// A record's text in the file's encoding (Windows-1250), valid as long as the log lives.
    std::string_view text(const TConnectionRecord& r, TConnectionRecord::Text t) const
    {
        return {m_buffer.data() + r.textOffset[t], r.textLength[t]};
    }
    std::string_view text(std::int32_t index, TConnectionRecord::Text t) const
    {
        return text(Records[static_cast<std::size_t>(index)], t);
    }

    /// The record's number among all records of the log, counted from 0, which messages show
    /// counted from 1: its index, unless only a period's records were built.
    std::int32_t recordNumber(std::int32_t index) const
    {
        return m_numbers.empty() ? index : m_numbers[static_cast<std::size_t>(index)];
    }

    /// Parses the bytes of a log (what a reading of the file gave) into records.
    /// Only lines ended by a line feed are read: an unterminated last line may still be being
    /// written by the meter.
    static ConnectionLog parse(std::string_view bytes, const LogParseOptions& options = {});
    /// The same, taking over the bytes of the file.
    static ConnectionLog parse(FileView bytes, const LogParseOptions& options = {});

    /// Adds bytes appended to the file, as if the whole log had been parsed again: the records
    /// before stay as they are (their texts are offsets into the bytes, which the buffer keeps
    /// when it grows), new records follow them with `RowRecord` their own index. The parse goes
    /// on where it stopped: at the end of the last whole line, or at the start of a last record
    /// that lacked fields, which later lines may complete (the format takes missing fields from
    /// the next line). An unterminated last line waits in the buffer until its line feed comes.
    /// Only for a log parsed whole (no period).
    AppendResult append(std::string_view more);

    /// The bytes held: the file as far as it was read, the unterminated last line included.
    std::string_view bytes() const { return m_buffer.view(); }

private:
    void settleSkipped();

    FileView m_buffer;
    std::vector<std::int32_t> m_numbers; ///< the records' numbers when only a period was built
    bool m_whole = true;                 ///< every record was built, so bytes can be appended
    std::size_t m_parsedEnd = 0;         ///< the end of the whole lines parsed
    std::size_t m_resume = 0;            ///< where the parse of appended bytes starts
    std::int64_t m_resumeLine = 1;       ///< the line at m_resume, counted from 1
    /// Lines left out before m_resume: they stay left out whatever is appended.
    std::int64_t m_settledSkipped = 0;
    SkippedLine m_settledFirst;
    /// A last record that lacked fields at the end of the whole lines, from m_resume.
    std::optional<SkippedLine> m_unfinished;
};

/// Reads `ProgramDir`/evidor.log. A missing or unreadable log: "Neexistuje subor evidor.log"
/// and no records. Lines with a numeric field that is not a decimal int32 are left out and
/// named in one message after loading. For a period the file is mapped, not copied, and only
/// that period's records are built; the whole log is read into memory, so nothing holds the
/// file while the log lives.
ConnectionLog LoadLog(const std::string& programDir, IPrompts& prompts, const LogParseOptions& options = {});

/// The message that names the lines `LoadLog` left out, in UTF-8.
std::string skippedLinesMessage(const ConnectionLog& log);
/// The same message for `count` lines, the first of them `first`.
std::string skippedLinesMessage(std::int64_t count, const SkippedLine& first);

} // namespace evidor
