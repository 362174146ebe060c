// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConnectionLog.h"
#include "platform/Texts.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/Regional.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace evidor {

namespace {

// The separators between fields: blank, tab and the line break.
constexpr auto kBlank = [] {
    std::array<bool, 256> t{};
    t[' '] = t['\t'] = t['\r'] = t['\n'] = true;
    return t;
}();

inline bool isBlank(char c)
{
    return kBlank[static_cast<unsigned char>(c)];
}

// Readable bytes after the data of a buffer, so field separators are found 16 bytes at a time.
constexpr std::size_t kPadding = kLogPadding;

} // namespace

ConnectionLog ConnectionLog::parse(std::string_view bytes, const LogParseOptions& options)
{
    LargeChars copy(static_cast<char*>(allocateLarge(bytes.size() + kPadding)));
    if (!bytes.empty())
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    std::memset(copy.get() + bytes.size(), 0, kPadding);
    return parse(FileView(std::move(copy), bytes.size(), bytes.size() + kPadding), options);
}

bool dateInPeriod(std::string_view date, PeriodKey period)
{
    auto digitsAt = [&](std::size_t from, std::size_t count, unsigned& value) {
        value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            const unsigned d = static_cast<unsigned char>(date[i]) - unsigned{'0'};
            if (d > 9)
                return false;
            value = value * 10 + d;
        }
        return true;
    };
    unsigned m = 0, y = 0;
    if (date.size() < 10 || !digitsAt(3, 2, m) || !digitsAt(6, 4, y))
        return false;
    if (period.billingDay > 1) {
        unsigned d = 0;
        if (!digitsAt(0, 2, d))
            return false;
        // Days before the billing day belong to the period of the month before.
        if (d < period.billingDay) {
            if (m == 1) {
                m = 12;
                --y;
            } else {
                --m;
            }
        }
    }
    return y == period.year && (period.month == 0 || m == period.month);
}

namespace {

// The separator bits of the kWindow bytes at p: bit i of `blank` is set when p[i] is a field
// separator, of `lf` when it is a line feed. Reads kWindow bytes, so the fast path is taken
// only where that many are readable.
struct BlankMask
{
    std::uint64_t blank[2];
    std::uint64_t lf[2];
    std::uint64_t digit[2]; ///< bytes '0' to '9'

    explicit BlankMask(const char* p)
    {
#ifdef __SSE2__
        const __m128i sp = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), cr = _mm_set1_epi8('\r'),
                      nl = _mm_set1_epi8('\n');
        // Signed comparisons: bytes of 0x80 and above are below '0'.
        const __m128i belowZero = _mm_set1_epi8('0' - 1), aboveNine = _mm_set1_epi8('9' + 1);
        std::uint64_t bits[8], lfBits[8], digitBits[8];
        for (int c = 0; c < 8; ++c) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * c));
            const __m128i isLf = _mm_cmpeq_epi8(v, nl);
            const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, sp), _mm_cmpeq_epi8(v, tab)),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, cr), isLf));
            const __m128i d = _mm_and_si128(_mm_cmpgt_epi8(v, belowZero), _mm_cmplt_epi8(v, aboveNine));
            bits[c] = static_cast<std::uint32_t>(_mm_movemask_epi8(m));
            lfBits[c] = static_cast<std::uint32_t>(_mm_movemask_epi8(isLf));
            digitBits[c] = static_cast<std::uint32_t>(_mm_movemask_epi8(d));
        }
        auto join = [](const std::uint64_t* b) { return b[0] | b[1] << 16 | b[2] << 32 | b[3] << 48; };
        blank[0] = join(bits);
        blank[1] = join(bits + 4);
        lf[0] = join(lfBits);
        lf[1] = join(lfBits + 4);
        digit[0] = join(digitBits);
        digit[1] = join(digitBits + 4);
#else
        blank[0] = blank[1] = lf[0] = lf[1] = digit[0] = digit[1] = 0;
        for (std::size_t i = 0; i < kWindow; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            if (isBlank(p[i]))
                blank[i / 64] |= bit;
            if (p[i] == '\n')
                lf[i / 64] |= bit;
            if (p[i] >= '0' && p[i] <= '9')
                digit[i / 64] |= bit;
        }
#endif
    }

    /// Where the first line feed lies; kWindow when there is none in the window.
    std::size_t firstLf() const
    {
        if (lf[0])
            return static_cast<std::size_t>(std::countr_zero(lf[0]));
        if (lf[1])
            return 64 + static_cast<std::size_t>(std::countr_zero(lf[1]));
        return kWindow;
    }

    /// Makes every bit at and past `len` blank.
    void endAt(std::size_t len)
    {
        if (len < 64) {
            blank[0] |= ~std::uint64_t{0} << len;
            blank[1] = ~std::uint64_t{0};
        } else if (len < 128) {
            blank[1] |= ~std::uint64_t{0} << (len - 64);
        }
    }

    static constexpr std::size_t kWindow = 128;
};

// Where the ten fields of one record lie in the buffer, and the line each of them is on.
struct RecordFields
{
    std::size_t start[10];
    std::size_t length[10];
    std::int64_t line[10];
    /// Fields 5 to 9 are known to be plain digits, at most nine each: they convert.
    bool plainNumbers = false;
};

// The fast path: the fields of a record that stands whole on one short line, from one blank
// mask of the kWindow bytes at `line`. Token starts are non-blanks after a blank, token ends
// blanks after a non-blank; bits at and past the line's end are blank, so every token ends
// inside the window. Returns the offset just past the tenth field from `line`, or 0 when the
// line holds fewer than ten fields.
inline std::size_t splitShortLine(BlankMask mask, std::size_t lineLength, std::size_t offset,
                                  std::int64_t lineNumber, RecordFields& f)
{
    mask.endAt(lineLength);
    const std::uint64_t blankLo = mask.blank[0], blankHi = mask.blank[1];
    std::uint64_t startLo = ~blankLo & ((blankLo << 1) | 1);
    std::uint64_t startHi = ~blankHi & ((blankHi << 1) | (blankLo >> 63));
    std::uint64_t endLo = blankLo & (~blankLo << 1);
    std::uint64_t endHi = blankHi & ((~blankHi << 1) | (~blankLo >> 63));
    std::size_t last = 0;
    for (int field = 0; field < 10; ++field) {
        if ((startLo | startHi) == 0)
            return 0;
        const std::size_t s = startLo ? static_cast<std::size_t>(std::countr_zero(startLo))
                                      : 64 + static_cast<std::size_t>(std::countr_zero(startHi));
        if (startLo)
            startLo &= startLo - 1;
        else
            startHi &= startHi - 1;
        const std::size_t e = endLo ? static_cast<std::size_t>(std::countr_zero(endLo))
                                    : 64 + static_cast<std::size_t>(std::countr_zero(endHi));
        if (endLo)
            endLo &= endLo - 1;
        else
            endHi &= endHi - 1;
        f.start[field] = offset + s;
        f.length[field] = e - s;
        f.line[field] = lineNumber;
        last = e;
    }
    // From the fifth field's start to the ninth's end only digits and separators.
    const std::size_t from = f.start[4] - offset, to = f.start[8] - offset + f.length[8];
    auto span = [](std::size_t a, std::size_t b, std::size_t word) {
        const std::size_t lo = std::clamp(a, word * 64, word * 64 + 64) - word * 64;
        const std::size_t hi = std::clamp(b, word * 64, word * 64 + 64) - word * 64;
        if (lo >= hi)
            return std::uint64_t{0};
        const std::uint64_t upTo = hi == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
        return upTo & (~std::uint64_t{0} << lo);
    };
    const std::uint64_t need0 = span(from, to, 0), need1 = span(from, to, 1);
    bool plain = ((mask.digit[0] | mask.blank[0]) & need0) == need0 &&
                 ((mask.digit[1] | mask.blank[1]) & need1) == need1;
    for (int field = 4; field < 9; ++field)
        plain = plain && f.length[field] <= 9;
    f.plainNumbers = plain;
    return last;
}

// The slow path: the log read token by token, counting lines. Only the part before `end`
// is read, and the line feed at end - 1 stops every token.
struct TokenReader
{
    const char* base;
    std::size_t end;
    std::size_t pos = 0;
    std::int64_t line = 1;

    void skipBlanks()
    {
        while (pos < end && isBlank(base[pos])) {
            if (base[pos] == '\n')
                ++line;
            ++pos;
        }
    }
    // The length of the next token, whose offset goes to `start`; 0 at the end.
    std::size_t next(std::size_t& start)
    {
        skipBlanks();
        start = pos;
        if (pos >= end)
            return 0;
        while (!isBlank(base[pos]))
            ++pos;
        return pos - start;
    }
    // The ten fields of a record that may run over several lines; false when the data ends first.
    bool split(RecordFields& f)
    {
        f.plainNumbers = false;
        for (int field = 0; field < 10; ++field) {
            f.length[field] = next(f.start[field]);
            f.line[field] = line;
            if (f.length[field] == 0)
                return false;
        }
        return true;
    }
};

// Token positions of fields 1..10 among the record's texts, -1 for the number fields.
constexpr int kTextOfField[10] = {TConnectionRecord::Date,
                                  TConnectionRecord::Time,
                                  TConnectionRecord::Day,
                                  TConnectionRecord::Duration,
                                  -1,
                                  -1,
                                  -1,
                                  -1,
                                  -1,
                                  TConnectionRecord::Utilisation};

// The first number field that does not read: its line and text.
struct BadField
{
    std::int64_t line = 0;
    std::string_view text;
};

// Makes `rec` of the fields and of the rest of the line, [restBegin, lineEnd) with its line
// break; of the rest at most 48 bytes are kept. Returns the first number field that does not
// read, whose record must not be kept; its line is 0 when every field reads.
inline BadField buildRecord(const char* base, const RecordFields& f, std::size_t restBegin,
                            std::size_t lineEnd, TConnectionRecord& rec)
{
    std::int32_t numbers[10]{};
    BadField bad;
    for (int field = 0; field < 10; ++field) {
        if (kTextOfField[field] >= 0) {
            const int t = kTextOfField[field];
            rec.textOffset[t] = static_cast<std::uint32_t>(f.start[field]);
            rec.textLength[t] =
                static_cast<std::uint8_t>(std::min<std::size_t>(f.length[field], kFieldLimit[t]));
        } else if (auto v = parseInt32(std::string_view(base + f.start[field], f.length[field]))) {
            numbers[field] = *v;
        } else if (bad.line == 0) {
            bad = {f.line[field], std::string_view(base + f.start[field], f.length[field])};
        }
    }
    std::size_t restEnd = std::min(lineEnd, restBegin + kFieldLimit[TConnectionRecord::Isp]);
    while (restBegin < restEnd && isBlank(base[restBegin]))
        ++restBegin;
    while (restEnd > restBegin && isBlank(base[restEnd - 1]))
        --restEnd;
    rec.textOffset[TConnectionRecord::Isp] = static_cast<std::uint32_t>(restBegin);
    rec.textLength[TConnectionRecord::Isp] = static_cast<std::uint8_t>(restEnd - restBegin);
    rec.Price = numbers[4];
    rec.Impulses = numbers[5];
    rec.Sent = numbers[6];
    rec.Received = numbers[7];
    rec.Speed = numbers[8];
    return bad;
}

} // namespace

namespace {

// The five number fields read, as far as a record left out of the period needs: whether they
// convert, not their values. Up to nine digits always fit an int32.
inline BadField checkNumbers(const char* base, const RecordFields& f)
{
    if (f.plainNumbers)
        return {};
    for (int field = 4; field < 9; ++field) {
        const char* text = base + f.start[field];
        const std::size_t length = f.length[field];
        bool plain = length <= 9;
        for (std::size_t i = 0; i < length; ++i)
            plain &= static_cast<unsigned char>(text[i]) - unsigned{'0'} <= 9;
        if (!plain && !parseInt32(std::string_view(text, length)))
            return {f.line[field], std::string_view(text, length)};
    }
    return {};
}

// What the parse of one stretch of whole lines gave. Lines and record numbers count from the
// stretch's start; the merge makes them the log's.
struct Stretch
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::int64_t lines = 0; ///< line feeds in the stretch
    /// Where the whole log's records go: the records of the line feeds before the stretch are
    /// at most as many, so the stretches never overlap. Without it (a period), `own` holds them.
    TConnectionRecord* place = nullptr;
    std::int32_t placeIndex = 0;
    RecordArray own;
    std::int32_t kept = 0;
    std::vector<std::int32_t> numbers; ///< the records' numbers, when only a period is built
    std::int32_t readRecords = 0;      ///< records that read, in the period or not
    std::int64_t skippedCount = 0;
    SkippedLine firstSkipped;
    /// The stretch ended in a record that lacked fields: where it starts, and how it is named.
    std::optional<SkippedLine> unfinished;
    std::size_t unfinishedAt = 0;
    std::exception_ptr error;
};

constexpr std::size_t kDropBlock = std::size_t{1} << 20;

// Parses [begin, end) of the log, which starts where a record may start and ends after a line
// feed. `readable` bytes from base may be read.
void parseStretch(const FileView& view, std::size_t logEnd, const LogParseOptions& options, Stretch& out)
{
    const char* const base = view.data();
    const std::size_t readable = view.readable();
    // A period's parse gives back the memory of the lines it leaves out as it goes, so a long
    // log never lies in memory whole; the pages of the records it keeps stay.
    std::size_t dropFrom = out.begin;
    auto dropUpTo = [&](std::size_t to) {
        if (options.period && to - dropFrom >= kDropBlock) {
            view.dropPages(dropFrom, to);
            dropFrom = to;
        }
    };
    auto skip = [&](std::int64_t atLine, std::string_view what) {
        if (out.skippedCount++ == 0)
            out.firstSkipped = {atLine, std::string(what)};
    };
    const std::size_t end = out.end;

    // Every record consumes at least one line feed (its rest of line ends with one), so the
    // records never outnumber the lines ended by a line feed.
    TokenReader in{base, end, out.begin};
    RecordFields fields;
    for (;;) {
        in.skipBlanks();
        dropUpTo(in.pos);
        if (in.pos >= end)
            break;

        const std::size_t recordStart = in.pos;
        const std::int64_t recordLine = in.line;
        // A whole record on one short line, the usual case, takes the fast path. The line feed
        // at end - 1 ends every line of the stretch.
        const char* lf = nullptr;
        std::size_t fastEnd = 0;
        if (in.pos + BlankMask::kWindow <= readable) {
            const BlankMask mask(base + in.pos);
            const std::size_t lineLength = mask.firstLf();
            if (lineLength < BlankMask::kWindow) {
                lf = base + in.pos + lineLength;
                fastEnd = splitShortLine(mask, lineLength, in.pos, in.line, fields);
            }
        }
        if (!lf)
            lf = static_cast<const char*>(std::memchr(base + in.pos, '\n', end - in.pos));
        if (fastEnd != 0) {
            in.pos += fastEnd;
        } else if (in.split(fields)) {
            lf = static_cast<const char*>(std::memchr(base + in.pos, '\n', end - in.pos));
        } else {
            // A last line with fewer than ten fields: nothing to make a record of. It is named
            // by what it holds, apart from the other lines left out: lines appended later may
            // still complete it. Only the log's last stretch can end so.
            std::string_view partial(base + recordStart, logEnd - recordStart);
            while (!partial.empty() && isBlank(partial.back()))
                partial.remove_suffix(1);
            out.unfinished = SkippedLine{recordLine, std::string(partial.substr(0, 80))};
            out.unfinishedAt = recordStart;
            break;
        }

        const std::size_t lineEnd = static_cast<std::size_t>(lf - base) + 1;
        const std::size_t restBegin = in.pos;
        in.pos = lineEnd;
        ++in.line;
        if (options.period &&
            !dateInPeriod(std::string_view(base + fields.start[0], fields.length[0]), *options.period)) {
            // Out of the period: only whether it reads matters, for the numbers and the messages.
            const BadField bad = checkNumbers(base, fields);
            if (bad.line != 0)
                skip(bad.line, bad.text);
            else
                ++out.readRecords;
            continue;
        }
        TConnectionRecord rec;
        const BadField bad = buildRecord(base, fields, restBegin, lineEnd, rec);
        if (bad.line != 0) {
            skip(bad.line, bad.text);
            continue;
        }
        if (out.place) {
            rec.RowRecord = out.placeIndex + out.kept;
            ::new (static_cast<void*>(out.place + out.kept)) TConnectionRecord(rec);
        } else {
            rec.RowRecord = out.kept;
            out.own.push_back(rec);
        }
        ++out.kept;
        if (options.period) {
            out.numbers.push_back(out.readRecords);
            dropUpTo(recordStart);
            dropFrom = lineEnd;
        }
        ++out.readRecords;
    }
    out.lines = in.line - 1;
}

// Line feeds in [p, p + n).
std::size_t countLineFeeds(const char* p, std::size_t n)
{
    std::size_t count = 0;
    std::size_t i = 0;
#ifdef __SSE2__
    // Per-byte counters of up to 255 blocks, summed with the sum of absolute differences.
    const __m128i nl = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
    while (n - i >= 16) {
        const std::size_t blocks = std::min<std::size_t>((n - i) / 16, 255);
        __m128i acc = zero;
        for (std::size_t b = 0; b < blocks; ++b, i += 16)
            acc = _mm_sub_epi8(acc,
                               _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), nl));
        const __m128i sums = _mm_sad_epu8(acc, zero);
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    for (; i < n; ++i)
        count += p[i] == '\n';
    return count;
}

// Runs `work` on every stretch, the first in this thread and each other in a thread of its own.
template <class Work> void onEveryStretch(std::vector<Stretch>& stretches, Work work)
{
    auto run = [&](Stretch& s) {
        try {
            work(s);
        } catch (...) {
            s.error = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers;
        workers.reserve(stretches.size() - 1);
        for (std::size_t i = 1; i < stretches.size(); ++i)
            workers.emplace_back(run, std::ref(stretches[i]));
        run(stretches[0]);
    }
    for (const Stretch& s : stretches)
        if (s.error)
            std::rethrow_exception(s.error);
}

// Fields on the line [p, lineEnd), counted up to ten.
std::size_t fieldsOnLine(const char* p, std::size_t lineLength)
{
    std::size_t fields = 0;
    bool inField = false;
    for (std::size_t i = 0; i < lineLength && fields < 10; ++i) {
        const bool blank = isBlank(p[i]);
        fields += !blank && !inField;
        inField = !blank;
    }
    return fields;
}

// A split point at or after `from`: just after a line of ten fields or more. Whatever record
// reaches such a line ends on it (it lacks at most ten fields), so the next record starts on
// the following line, as the one-pass reading would start it. `end` when there is none.
std::size_t splitAfter(const char* base, std::size_t from, std::size_t end)
{
    const char* lf = static_cast<const char*>(std::memchr(base + from, '\n', end - from));
    if (!lf)
        return end;
    std::size_t p = static_cast<std::size_t>(lf - base) + 1;
    while (p < end) {
        lf = static_cast<const char*>(std::memchr(base + p, '\n', end - p));
        const std::size_t lineEnd = static_cast<std::size_t>(lf - base) + 1;
        if (fieldsOnLine(base + p, lineEnd - 1 - p) >= 10)
            return lineEnd;
        p = lineEnd;
    }
    return end;
}

unsigned threadsFor(const LogParseOptions& options, std::size_t bytes)
{
    unsigned threads = options.threads;
    if (threads == 0)
        threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxParseThreads);
    const std::size_t worth = bytes / std::max<std::size_t>(options.minBytesPerThread, 1);
    return static_cast<unsigned>(std::clamp<std::size_t>(worth, 1, threads));
}

} // namespace

ConnectionLog ConnectionLog::parse(FileView buffer, const LogParseOptions& options)
{
    ConnectionLog log;
    log.m_buffer = std::move(buffer);
    log.m_whole = !options.period;
    const char* const base = log.m_buffer.data();
    // Offsets are 32-bit to keep records small; a log beyond 4 GB is read up to that size.
    const std::size_t size =
        std::min<std::size_t>(log.m_buffer.size(), std::numeric_limits<std::uint32_t>::max());
    if (size == 0)
        return log;

    // Only lines ended by a line feed count; the rest may still be being written.
    const std::string_view all(base, size);
    const auto lastLf = all.rfind('\n');
    const std::size_t end = lastLf == std::string_view::npos ? 0 : lastLf + 1;

    // Stretches of whole lines, one a thread, each starting where the one-pass reading starts
    // a record.
    const unsigned threads = threadsFor(options, end);
    std::vector<Stretch> stretches(1);
    for (unsigned t = 1; t < threads; ++t) {
        const std::size_t at = splitAfter(base, std::max(end / threads * t, stretches.back().begin), end);
        if (at >= end)
            break;
        stretches.back().end = at;
        stretches.emplace_back().begin = at;
    }
    stretches.back().end = end;

    if (!options.period) {
        // The whole log: its line feeds, counted first, are the most records each stretch can
        // hold, so every stretch is parsed straight into its place in one array; only memory
        // that records are written to is touched.
        // One stretch needs no count: its place is the array's start.
        if (stretches.size() > 1)
            onEveryStretch(stretches, [&](Stretch& s) {
                s.lines = static_cast<std::int64_t>(countLineFeeds(base + s.begin, s.end - s.begin));
            });
        else
            stretches[0].lines = static_cast<std::int64_t>(end);
        // A record also takes at least 20 bytes (ten fields and their separators).
        std::size_t room = 0;
        for (Stretch& s : stretches) {
            s.placeIndex = static_cast<std::int32_t>(room);
            room += std::min(static_cast<std::size_t>(s.lines), (s.end - s.begin) / 20 + 1);
        }
        log.Records.reserve(room + options.spareRecords);
        for (Stretch& s : stretches)
            s.place = log.Records.m_data.get() + s.placeIndex;
    }
    onEveryStretch(stretches, [&](Stretch& s) { parseStretch(log.m_buffer, end, options, s); });

    // The stretches in file order, as one pass would have made them.
    std::int64_t lineBase = 0;
    std::int32_t numberBase = 0;
    std::int32_t records = 0;
    log.m_parsedEnd = end;
    for (Stretch& s : stretches) {
        if (s.skippedCount > 0 && log.m_settledSkipped == 0)
            log.m_settledFirst = {s.firstSkipped.lineNumber + lineBase, std::move(s.firstSkipped.text)};
        log.m_settledSkipped += s.skippedCount;
        // Only the last stretch can end in a record that lacks fields; appended bytes are
        // parsed from its start.
        if (s.unfinished) {
            log.m_unfinished =
                SkippedLine{s.unfinished->lineNumber + lineBase, std::move(s.unfinished->text)};
            log.m_resume = s.unfinishedAt;
            log.m_resumeLine = log.m_unfinished->lineNumber;
        }
        if (s.place) {
            // Lines that made no record (blank, left out, or part of a longer record) leave a
            // gap before the next stretch's records.
            if (s.placeIndex != records) {
                TConnectionRecord* to = log.Records.m_data.get() + records;
                std::memmove(static_cast<void*>(to), s.place,
                             static_cast<std::size_t>(s.kept) * sizeof(TConnectionRecord));
                for (std::int32_t k = 0; k < s.kept; ++k)
                    to[k].RowRecord = records + k;
            }
        } else {
            if (log.Records.m_capacity < static_cast<std::size_t>(records + s.kept))
                log.Records.reserve(static_cast<std::size_t>(records + s.kept));
            for (TConnectionRecord rec : s.own) {
                rec.RowRecord += records;
                log.Records.push_back(rec);
            }
            for (const std::int32_t n : s.numbers)
                log.m_numbers.push_back(n + numberBase);
        }
        records += s.kept;
        lineBase += s.lines;
        numberBase += s.readRecords;
    }
    if (!log.m_unfinished) {
        log.m_resume = end;
        log.m_resumeLine = lineBase + 1;
    }
    log.Records.m_size = static_cast<std::size_t>(records);
    log.RecordCount = records;
    log.settleSkipped();
    return log;
}

void ConnectionLog::settleSkipped()
{
    skippedCount = m_settledSkipped + (m_unfinished ? 1 : 0);
    if (m_settledSkipped > 0)
        firstSkipped = m_settledFirst;
    else if (m_unfinished)
        firstSkipped = *m_unfinished;
    else
        firstSkipped = {};
}

AppendResult ConnectionLog::append(std::string_view more)
{
    if (!m_whole)
        throw std::logic_error("only a log parsed whole can be appended to");
    AppendResult result;
    result.firstRecord = RecordCount;
    if (more.empty())
        return result;
    m_buffer.append(more, kPadding);
    const char* const base = m_buffer.data();
    // Offsets are 32-bit, as in `parse`: a log beyond 4 GB is read up to that size.
    const std::size_t size =
        std::min<std::size_t>(m_buffer.size(), std::numeric_limits<std::uint32_t>::max());
    if (size <= m_parsedEnd)
        return result;
    // Only lines ended by a line feed; the new ones end after the last line feed.
    const auto lastLf = std::string_view(base + m_parsedEnd, size - m_parsedEnd).rfind('\n');
    if (lastLf == std::string_view::npos)
        return result; // the last line goes on; it is read when its line feed comes
    const std::size_t end = m_parsedEnd + lastLf + 1;
    m_parsedEnd = end;

    // One stretch from where the one-pass reading stands, straight into the array after the
    // records held.
    Stretch s;
    s.begin = m_resume;
    s.end = end;
    const std::size_t room = countLineFeeds(base + s.begin, s.end - s.begin);
    const std::size_t need = static_cast<std::size_t>(RecordCount) + room;
    if (Records.m_capacity < need)
        Records.reserve(std::max(need, Records.m_capacity + Records.m_capacity / 2));
    s.placeIndex = RecordCount;
    s.place = Records.m_data.get() + RecordCount;
    parseStretch(m_buffer, end, LogParseOptions{}, s);

    const std::int64_t lineBase = m_resumeLine - 1;
    std::optional<SkippedLine> before = std::move(m_unfinished);
    m_unfinished.reset();
    if (s.skippedCount > 0) {
        SkippedLine first{s.firstSkipped.lineNumber + lineBase, std::move(s.firstSkipped.text)};
        if (m_settledSkipped == 0)
            m_settledFirst = first;
        m_settledSkipped += s.skippedCount;
        result.skippedCount = s.skippedCount;
        result.firstSkipped = std::move(first);
    }
    if (s.unfinished) {
        m_unfinished = SkippedLine{s.unfinished->lineNumber + lineBase, std::move(s.unfinished->text)};
        m_resume = s.unfinishedAt;
        m_resumeLine = m_unfinished->lineNumber;
        // Named once: the same unfinished record again (blank lines came) is no news.
        const bool known =
            before && before->lineNumber == m_unfinished->lineNumber && before->text == m_unfinished->text;
        if (!known) {
            if (result.skippedCount == 0)
                result.firstSkipped = *m_unfinished;
            ++result.skippedCount;
        }
    } else {
        m_resume = end;
        m_resumeLine = lineBase + s.lines + 1;
    }
    Records.m_size += static_cast<std::size_t>(s.kept);
    RecordCount += s.kept;
    result.records = s.kept;
    settleSkipped();
    return result;
}

void RecordArray::reserve(std::size_t n)
{
    if (n <= m_capacity)
        return;
    if (n > static_cast<std::size_t>(-1) / sizeof(TConnectionRecord))
        throw std::bad_array_new_length();
    std::unique_ptr<TConnectionRecord, Free> bigger(
        static_cast<TConnectionRecord*>(allocateLarge(n * sizeof(TConnectionRecord))));
    if (m_size > 0)
        std::memcpy(static_cast<void*>(bigger.get()), m_data.get(), m_size * sizeof(TConnectionRecord));
    m_data = std::move(bigger);
    m_capacity = n;
}

std::string skippedLinesMessage(std::int64_t count, const SkippedLine& first)
{
    return fillText(tx("Evidor",
                       "Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a boli "
                       "vynechané (%1). Prvý z nich je riadok %2: \"%3\""),
                    {std::to_string(count), std::to_string(first.lineNumber), cp1250ToUtf8(first.text)});
}

std::string skippedLinesMessage(const ConnectionLog& log)
{
    return skippedLinesMessage(log.skippedCount, log.firstSkipped);
}

ConnectionLog LoadLog(const std::string& programDir, IPrompts& prompts, const LogParseOptions& options)
{
    // One snapshot of a log the meter may be appending to; a folder of that name is no log.
    // A period's records are used and dropped at once: the file is mapped, not copied. The
    // whole log is kept for the program's run, and a mapping would hold the file as long (on
    // Windows it could be neither deleted nor cut, elsewhere cutting it would make the pages
    // unreadable): it is read into memory.
    const std::string path = joinPath(programDir, "evidor.log");
    MappedFile file;
    if (options.period) {
        file = mapFileBytes(path, kPadding, false);
    } else if (WholeFile read = readFileBytes(path, kPadding)) {
        file.bytes = FileView(std::move(read.bytes), read.size, read.size + kPadding);
    } else {
        file.fault = read.fault;
    }
    if (!file) {
        prompts.message(tx("Evidor", "Neexistuje subor evidor.log"));
        return {};
    }
    ConnectionLog log = ConnectionLog::parse(std::move(file.bytes), options);
    if (log.skippedCount > 0)
        prompts.message(skippedLinesMessage(log));
    return log;
}

} // namespace evidor
