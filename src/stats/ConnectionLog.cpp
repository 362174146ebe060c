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
#include <limits>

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
constexpr std::size_t kPadding = 128;

} // namespace

ConnectionLog ConnectionLog::parse(std::string_view bytes)
{
    LargeChars copy(static_cast<char*>(allocateLarge(bytes.size() + kPadding)));
    if (!bytes.empty())
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    std::memset(copy.get() + bytes.size(), 0, kPadding);
    return parse(std::move(copy), bytes.size(), kPadding);
}

namespace {

// Blank bits of up to kWindow bytes at p: bit i is set when p[i] is a field separator or
// i >= len. Reads kWindow bytes, so the buffer carries kPadding readable bytes past its end.
struct BlankMask
{
    std::uint64_t word[2];

    BlankMask(const char* p, std::size_t len)
    {
#ifdef __SSE2__
        const __m128i blank = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), cr = _mm_set1_epi8('\r'),
                      lf = _mm_set1_epi8('\n');
        std::uint64_t bits[8];
        for (int c = 0; c < 8; ++c) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * c));
            const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab)),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
            bits[c] = static_cast<std::uint32_t>(_mm_movemask_epi8(m));
        }
        word[0] = bits[0] | bits[1] << 16 | bits[2] << 32 | bits[3] << 48;
        word[1] = bits[4] | bits[5] << 16 | bits[6] << 32 | bits[7] << 48;
#else
        word[0] = word[1] = 0;
        for (std::size_t i = 0; i < kWindow; ++i)
            if (isBlank(p[i]))
                word[i / 64] |= std::uint64_t{1} << (i % 64);
#endif
        if (len < 64) {
            word[0] |= ~std::uint64_t{0} << len;
            word[1] = ~std::uint64_t{0};
        } else if (len < 128) {
            word[1] |= ~std::uint64_t{0} << (len - 64);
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
};

// The fast path: the fields of a record that stands whole on one short line, from one blank
// mask of the kWindow bytes at `line`. Token starts are non-blanks after a blank, token ends
// blanks after a non-blank; bits at and past the line's end are blank, so every token ends
// inside the window. Returns the offset just past the tenth field from `line`, or 0 when the
// line holds fewer than ten fields.
inline std::size_t splitShortLine(const char* line, std::size_t lineLength, std::size_t offset,
                                  std::int64_t lineNumber, RecordFields& f)
{
    const BlankMask mask(line, lineLength);
    const std::uint64_t blankLo = mask.word[0], blankHi = mask.word[1];
    std::uint64_t startLo = ~blankLo & ((blankLo << 1) | 1);
    std::uint64_t startHi = ~blankHi & ((blankHi << 1) | (blankLo >> 63));
    std::uint64_t endLo = blankLo & (~blankLo << 1);
    std::uint64_t endHi = blankHi & ((~blankHi << 1) | (~blankLo >> 63));
    if (std::popcount(startLo) + std::popcount(startHi) < 10)
        return 0;
    std::size_t last = 0;
    for (int field = 0; field < 10; ++field) {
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

ConnectionLog ConnectionLog::parse(LargeChars buffer, std::size_t size, std::size_t padding)
{
    ConnectionLog log;
    // Offsets are 32-bit to keep records small; a log beyond 4 GB is read up to that size.
    size = std::min<std::size_t>(size, std::numeric_limits<std::uint32_t>::max());
    log.m_buffer = std::move(buffer);
    const char* const base = log.m_buffer.get();

    // Only lines ended by a line feed count; the rest may still be being written.
    const std::string_view all(base, size);
    const auto lastLf = all.rfind('\n');
    const std::size_t end = lastLf == std::string_view::npos ? 0 : lastLf + 1;
    // A record takes at least 20 bytes (ten fields and their separators), so this never
    // reallocates; the memory of records never made is not touched.
    log.Records.reserve(end / 20 + 1);

    auto skip = [&](std::int64_t atLine, std::string_view what) {
        if (log.skippedCount++ == 0)
            log.firstSkipped = {atLine, std::string(what)};
    };

    // Every record consumes at least one line feed (its rest of line ends with one), so the
    // records never outnumber the lines ended by a line feed.
    TokenReader in{base, end};
    RecordFields fields;
    for (;;) {
        in.skipBlanks();
        if (in.pos >= end)
            break;

        const std::size_t recordStart = in.pos;
        const std::int64_t recordLine = in.line;
        // A whole record on one short line, the usual case, takes the fast path.
        const char* lf = static_cast<const char*>(std::memchr(base + in.pos, '\n', end - in.pos));
        const std::size_t lineLength = static_cast<std::size_t>(lf - (base + in.pos));
        std::size_t fastEnd = 0;
        if (lineLength < BlankMask::kWindow && in.pos + BlankMask::kWindow <= size + padding)
            fastEnd = splitShortLine(base + in.pos, lineLength, in.pos, in.line, fields);
        if (fastEnd != 0) {
            in.pos += fastEnd;
        } else if (in.split(fields)) {
            lf = static_cast<const char*>(std::memchr(base + in.pos, '\n', end - in.pos));
        } else {
            // A last line with fewer than ten fields: nothing to make a record of. It is named
            // by what it holds.
            std::string_view partial(base + recordStart, end - recordStart);
            while (!partial.empty() && isBlank(partial.back()))
                partial.remove_suffix(1);
            skip(recordLine, partial.substr(0, 80));
            break;
        }

        const std::size_t lineEnd = static_cast<std::size_t>(lf - base) + 1;
        TConnectionRecord rec;
        const BadField bad = buildRecord(base, fields, in.pos, lineEnd, rec);
        in.pos = lineEnd;
        ++in.line;
        if (bad.line != 0) {
            skip(bad.line, bad.text);
            continue;
        }
        rec.RowRecord = static_cast<std::int32_t>(log.Records.size());
        log.Records.push_back(rec);
    }
    log.RecordCount = static_cast<std::int32_t>(log.Records.size());
    return log;
}

std::string skippedLinesMessage(const ConnectionLog& log)
{
    return fillText(tx("Evidor",
                       "Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a boli "
                       "vynechané (%1). Prvý z nich je riadok %2: \"%3\""),
                    {std::to_string(log.skippedCount), std::to_string(log.firstSkipped.lineNumber),
                     cp1250ToUtf8(log.firstSkipped.text)});
}

ConnectionLog LoadLog(const std::string& programDir, IPrompts& prompts)
{
    // One snapshot of a log the meter may be appending to; a folder of that name is no log.
    WholeFile file = readFileBytes(joinPath(programDir, "evidor.log"), kPadding);
    if (!file) {
        prompts.message(tx("Evidor", "Neexistuje subor evidor.log"));
        return {};
    }
    ConnectionLog log = ConnectionLog::parse(std::move(file.bytes), file.size, kPadding);
    if (log.skippedCount > 0)
        prompts.message(skippedLinesMessage(log));
    return log;
}

} // namespace evidor
