// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XlsWriter.h"

#include "TextEscape.h"

#include "platform/Texts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace evidor {

namespace {

void put16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

void set32(std::string& s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void record(std::string& s, unsigned id, std::string_view data)
{
    put16(s, id);
    put16(s, static_cast<unsigned>(data.size()));
    s.append(data);
}

constexpr std::size_t kMaxRecordData = 8224;
constexpr std::size_t kMaxStringChars = 32767;

bool needsUtf16(const std::u16string& text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
}

void appendChars(std::string& s, const std::u16string& text, std::size_t from, std::size_t to, bool wide)
{
    for (std::size_t i = from; i < to; ++i) {
        if (wide)
            put16(s, text[i]);
        else
            s += static_cast<char>(text[i]);
    }
}

// A short string (8-bit count) as BOUNDSHEET and FONT take it.
std::string shortString(std::string_view utf8)
{
    std::u16string text = utf16Of(utf8);
    text.resize(std::min<std::size_t>(text.size(), 255));
    const bool wide = needsUtf16(text);
    std::string s;
    s += static_cast<char>(text.size());
    s += static_cast<char>(wide ? 1 : 0);
    appendChars(s, text, 0, text.size(), wide);
    return s;
}

/// Writes the shared string table as SST and CONTINUE records and notes, for EXTSST, where every
/// dsst-th string starts.
class SstWriter
{
public:
    SstWriter(std::string& stream, std::uint32_t total, std::uint32_t unique, std::uint32_t dsst)
        : m_stream(stream), m_dsst(dsst)
    {
        start(0x00FC);
        put32(m_data, total);
        put32(m_data, unique);
    }

    void add(const std::u16string& text)
    {
        const bool wide = needsUtf16(text);
        const std::size_t unit = wide ? 2 : 1;
        // The count, the flag and the first character sit in one record.
        if (m_data.size() + 3 + unit > kMaxRecordData)
            restart();
        if (m_index % m_dsst == 0)
            m_buckets.push_back({static_cast<std::uint32_t>(m_recordStart + 4 + m_data.size()),
                                 static_cast<std::uint16_t>(4 + m_data.size())});
        ++m_index;
        put16(m_data, static_cast<unsigned>(text.size()));
        m_data += static_cast<char>(wide ? 1 : 0);
        std::size_t done = 0;
        while (done < text.size()) {
            const std::size_t room = (kMaxRecordData - m_data.size()) / unit;
            if (room == 0) {
                restart();
                m_data += static_cast<char>(wide ? 1 : 0); // a split string goes on with its flag
                continue;
            }
            const std::size_t n = std::min(room, text.size() - done);
            appendChars(m_data, text, done, done + n, wide);
            done += n;
        }
    }

    void finish()
    {
        flush();
        std::string ext;
        put16(ext, m_dsst);
        for (const auto& b : m_buckets) {
            put32(ext, b.first);
            put16(ext, b.second);
            put16(ext, 0);
        }
        record(m_stream, 0x00FF, ext);
    }

private:
    void start(unsigned id)
    {
        m_id = id;
        m_recordStart = m_stream.size();
        m_data.clear();
    }
    void flush() { record(m_stream, m_id, m_data); }
    void restart()
    {
        flush();
        start(0x003C);
    }

    std::string& m_stream;
    std::uint32_t m_dsst;
    unsigned m_id = 0;
    std::size_t m_recordStart = 0;
    std::string m_data;
    std::uint32_t m_index = 0;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> m_buckets;
};

std::string bof(unsigned type)
{
    std::string d;
    put16(d, 0x0600);
    put16(d, type);
    put16(d, 0x0DBB); // build
    put16(d, 0x07CC); // year
    put32(d, 0);
    put32(d, 6);
    return d;
}

std::string font(bool bold)
{
    std::string d;
    put16(d, 200); // 10 pt
    put16(d, 0);
    put16(d, 0x7FFF);
    put16(d, bold ? 700 : 400);
    put16(d, 0);
    d += '\0';                   // underline
    d += '\x02';                 // family: Swiss
    d += static_cast<char>(238); // East European
    d += '\0';
    d += shortString("Arial");
    return d;
}

std::string xf(unsigned fontIndex, bool style)
{
    std::string d;
    put16(d, fontIndex);
    put16(d, 0);                       // format: General
    put16(d, style ? 0xFFF5 : 0x0001); // style XF, or a cell XF on style 0
    d += '\x20';                       // bottom aligned
    d += '\0';
    d += '\0';
    d += static_cast<char>(style ? 0x00 : 0xF8); // a cell XF states all its attributes
    put32(d, 0);
    put32(d, 0);
    put16(d, 0x20C0);
    return d;
}

std::string u16(unsigned v)
{
    std::string d;
    put16(d, v);
    return d;
}

constexpr unsigned kCellXf = 15;
constexpr unsigned kHeaderXf = 16;

// Advance widths of Arial (metric twin of Helvetica) in thousandths of an em, ' ' to '~'; the
// regular font of the cells and the bold one of the header row.
constexpr unsigned short kArial[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr unsigned short kArialBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// The letter a Slovak or Czech letter with a diacritic is written on: it takes that letter's
// width (the carons of ď, ľ, ť stand beside theirs and add a little).
char baseLetter(char16_t c, unsigned& extra)
{
    static const std::u16string_view accented = u"áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ";
    static const std::string_view bases = "aacdeeillnoorrstuuyzAACDEEILLNOORRSTUUYZ";
    const std::size_t at = accented.find(c);
    if (at == std::u16string_view::npos)
        return 0;
    if (c == u'ď' || c == u'ľ' || c == u'ť')
        extra = 90;
    return bases[at];
}

// The width of a text in Arial 10 pt, in thousandths of an em.
unsigned textWidth(const std::u16string& text, bool bold)
{
    const unsigned short* widths = bold ? kArialBold : kArial;
    unsigned total = 0;
    for (const char16_t c : text) {
        unsigned extra = 0;
        char16_t glyph = c == u'\u00A0' ? u' ' : c;
        if (const char base = baseLetter(c, extra))
            glyph = static_cast<char16_t>(base);
        total += (glyph >= 0x20 && glyph <= 0x7E ? widths[glyph - 0x20] : 556u) + extra;
    }
    return total;
}

/// The shared strings of the grid: each distinct text once, and each cell's index into them.
struct SharedStrings
{
    std::vector<const std::u16string*> strings;
    std::vector<std::uint32_t> cells; ///< row by row, `columns` a row
    std::vector<unsigned> widest;     ///< per column, the widest text (thousandths of an em)
    std::unordered_map<std::u16string, std::uint32_t> index;
};

void collectStrings(const GridTable& table, int columns, SharedStrings& shared)
{
    shared.cells.reserve(static_cast<std::size_t>(table.rows) * static_cast<std::size_t>(columns));
    shared.widest.assign(static_cast<std::size_t>(columns), 0);
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::u16string text = utf16Of(table.cell(r, c));
            text.resize(std::min(text.size(), kMaxStringChars));
            unsigned& widest = shared.widest[static_cast<std::size_t>(c)];
            widest = std::max(widest, textWidth(text, r == 0));
            const auto [it, added] =
                shared.index.try_emplace(std::move(text), static_cast<std::uint32_t>(shared.strings.size()));
            if (added)
                shared.strings.push_back(&it->first);
            shared.cells.push_back(it->second);
        }
    }
}

void writeAccess(std::string& s)
{
    std::string w;
    put16(w, 6);
    w += '\0';
    w += "Evidor";
    w.resize(112, ' ');
    record(s, 0x005C, w);
}

void tabIds(std::string& s, int sheets)
{
    std::string tabs;
    for (int i = 1; i <= sheets; ++i)
        put16(tabs, static_cast<unsigned>(i));
    record(s, 0x013D, tabs);
}

void window1(std::string& s)
{
    std::string w;
    for (unsigned v : {0x0168u, 0x001Eu, 0x3A98u, 0x1F40u, 0x0038u, 0u, 0u, 1u, 600u})
        put16(w, v);
    record(s, 0x003D, w);
}

void fontsAndFormats(std::string& s)
{
    // Fonts 0-3 (index 4 does not exist); font 1 is the bold one of the header.
    record(s, 0x0031, font(false));
    record(s, 0x0031, font(true));
    record(s, 0x0031, font(false));
    record(s, 0x0031, font(false));
    for (int i = 0; i < 15; ++i)
        record(s, 0x00E0, xf(0, true));
    record(s, 0x00E0, xf(0, false)); // 15: the cells
    record(s, 0x00E0, xf(1, false)); // 16: the header row
    std::string st;
    put16(st, 0x8000);
    st += '\0';
    st += '\xFF';
    record(s, 0x0293, st); // STYLE Normal
}

/// BOUNDSHEET records; returns where each one's sheet offset is to be filled in.
std::vector<std::size_t> boundSheets(std::string& s, int sheets)
{
    std::vector<std::size_t> offsetAt;
    for (int i = 1; i <= sheets; ++i) {
        std::string b;
        put32(b, 0); // filled in when the sheet's place is known
        b += '\0';
        b += '\0';
        b += shortString(tx("Evidor", "Hárok") + std::to_string(i));
        offsetAt.push_back(s.size() + 4);
        record(s, 0x0085, b);
    }
    return offsetAt;
}

void country(std::string& s)
{
    std::string d;
    put16(d, 421);
    put16(d, 421);
    record(s, 0x008C, d);
}

void globals(std::string& s, int sheets, std::vector<std::size_t>& sheetOffsetAt)
{
    record(s, 0x0809, bof(0x0005));
    record(s, 0x00E1, u16(1200)); // INTERFACEHDR
    record(s, 0x00C1, u16(0));    // MMS
    record(s, 0x00E2, {});        // INTERFACEEND
    writeAccess(s);
    record(s, 0x0042, u16(1200)); // CODEPAGE: strings are Unicode
    record(s, 0x0161, u16(0));    // DSF
    tabIds(s, sheets);
    record(s, 0x009C, u16(14)); // FNGROUPCOUNT
    record(s, 0x0019, u16(0));  // WINDOWPROTECT
    record(s, 0x0012, u16(0));  // PROTECT
    record(s, 0x0013, u16(0));  // PASSWORD
    record(s, 0x01AF, u16(0));  // PROT4REV
    record(s, 0x01BC, u16(0));  // PROT4REVPASS
    window1(s);
    record(s, 0x0040, u16(0)); // BACKUP
    record(s, 0x008D, u16(0)); // HIDEOBJ
    record(s, 0x0022, u16(0)); // DATEMODE: 1900
    record(s, 0x000E, u16(1)); // PRECISION
    record(s, 0x01B7, u16(0)); // REFRESHALL
    record(s, 0x00DA, u16(0)); // BOOKBOOL
    fontsAndFormats(s);
    record(s, 0x0160, u16(0)); // USESELFS
    sheetOffsetAt = boundSheets(s, sheets);
    country(s);
}

void sharedStringTable(std::string& s, const SharedStrings& shared)
{
    const auto unique = static_cast<std::uint32_t>(shared.strings.size());
    SstWriter sst(s, static_cast<std::uint32_t>(shared.cells.size()), unique,
                  std::max<std::uint32_t>(unique / 128 + 1, 8));
    for (const std::u16string* text : shared.strings)
        sst.add(*text);
    sst.finish();
}

void dimensions(std::string& s, std::size_t rows, int columns)
{
    std::string dim;
    put32(dim, 0);
    put32(dim, static_cast<std::uint32_t>(rows));
    put16(dim, 0);
    put16(dim, static_cast<unsigned>(columns));
    put16(dim, 0);
    record(s, 0x0200, dim);
}

// COLINFO: each column as wide as its widest text, in 1/256 of the width of the digit zero of
// the default font (Arial 10 pt: 556 thousandths of an em), with a margin on either side as a
// spreadsheet's own optimal width leaves.
void columnWidths(std::string& s, const std::vector<unsigned>& widest)
{
    constexpr unsigned kDigit = 556;
    constexpr unsigned kMargin = 384; // three quarters of a digit each side
    for (std::size_t c = 0; c < widest.size(); ++c) {
        const unsigned width = std::min((widest[c] * 256 + kDigit - 1) / kDigit + kMargin, 255u * 256u);
        std::string d;
        put16(d, static_cast<unsigned>(c));
        put16(d, static_cast<unsigned>(c));
        put16(d, std::max(width, 256u));
        put16(d, kCellXf);
        put16(d, 0x0002); // set by the writer, not the default width
        put16(d, 0);
        record(s, 0x007D, d);
    }
}

void cellsOfSheet(std::string& s, const SharedStrings& shared, const std::vector<int>& gridRows, int columns)
{
    std::string cell;
    for (std::size_t row = 0; row < gridRows.size(); ++row) {
        for (int c = 0; c < columns; ++c) {
            cell.clear();
            put16(cell, static_cast<unsigned>(row));
            put16(cell, static_cast<unsigned>(c));
            put16(cell, gridRows[row] == 0 ? kHeaderXf : kCellXf);
            put32(cell,
                  shared.cells[static_cast<std::size_t>(gridRows[row]) * static_cast<std::size_t>(columns) +
                               static_cast<std::size_t>(c)]);
            record(s, 0x00FD, cell); // LABELSST
        }
    }
}

void window2(std::string& s, bool selected)
{
    std::string w;
    put16(w, selected ? 0x06B6 : 0x04B6);
    put16(w, 0);
    put16(w, 0);
    put32(w, 0x40);
    put16(w, 0);
    put16(w, 0);
    put32(w, 0);
    record(s, 0x023E, w);
}

void worksheet(std::string& s, const SharedStrings& shared, const std::vector<int>& gridRows, int columns,
               bool first)
{
    record(s, 0x0809, bof(0x0010));
    record(s, 0x0081, u16(0x0C01)); // WSBOOL
    // The widths go before the dimensions and the cells, in the order the format lists them.
    columnWidths(s, shared.widest);
    dimensions(s, gridRows.size(), columns);
    cellsOfSheet(s, shared, gridRows, columns);
    window2(s, first); // the first sheet is the one selected
    record(s, 0x000A, {});
}

} // namespace

XlsWorkbook xlsWorkbook(const GridTable& table)
{
    const int columns = std::clamp(table.columns, 0, 256);
    const int dataRows = std::max(table.rows - 1, 0);
    const int perSheet = kXlsSheetRows - 1;
    const int sheets = std::max(1, (dataRows + perSheet - 1) / perSheet);

    // Every cell is text: its grid row's cells go through the shared string table once each.
    SharedStrings shared;
    collectStrings(table, columns, shared);

    std::string s;
    std::vector<std::size_t> sheetOffsetAt;
    globals(s, sheets, sheetOffsetAt);
    sharedStringTable(s, shared);
    record(s, 0x000A, {});

    for (int sheet = 0; sheet < sheets; ++sheet) {
        set32(s, sheetOffsetAt[static_cast<std::size_t>(sheet)], static_cast<std::uint32_t>(s.size()));
        const int firstData = 1 + sheet * perSheet;
        const int lastData = std::min(dataRows, firstData + perSheet - 1); // may be 0: header only
        std::vector<int> gridRows{0};
        for (int r = firstData; r <= lastData; ++r)
            gridRows.push_back(r);
        worksheet(s, shared, gridRows, columns, sheet == 0);
    }
    return {compoundFile(s), sheets};
}

std::string compoundFile(std::string_view workbookStream)
{
    constexpr std::uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD,
                            kDifSect = 0xFFFFFFFC;
    // A stream under 4096 bytes would be read from the mini stream: pad it to whole sectors of at
    // least that size; readers stop at the workbook's last EOF record.
    std::size_t streamSize = std::max<std::size_t>(workbookStream.size(), 4096);
    streamSize = (streamSize + 511) / 512 * 512;
    const auto streamSectors = static_cast<std::uint32_t>(streamSize / 512);

    std::uint32_t fat = 1, difat = 0;
    for (;;) {
        const std::uint32_t total = streamSectors + difat + fat + 1;
        const std::uint32_t needFat = (total + 127) / 128;
        const std::uint32_t needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fat && needDifat == difat)
            break;
        fat = needFat;
        difat = needDifat;
    }
    const std::uint32_t firstDifat = streamSectors;
    const std::uint32_t firstFat = firstDifat + difat;
    const std::uint32_t directory = firstFat + fat;
    const std::uint32_t totalSectors = directory + 1;

    std::string out;
    out.reserve(512 + static_cast<std::size_t>(totalSectors) * 512);
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(16, '\0');
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9);
    put16(out, 6);
    out.append(6, '\0');
    put32(out, 0);
    put32(out, fat);
    put32(out, directory);
    put32(out, 0);
    put32(out, 0x1000);
    put32(out, kEnd); // no mini FAT
    put32(out, 0);
    put32(out, difat ? firstDifat : kEnd);
    put32(out, difat);
    for (std::uint32_t i = 0; i < 109; ++i)
        put32(out, i < fat ? firstFat + i : kFree);

    out.append(workbookStream);
    out.append(streamSize - workbookStream.size(), '\0');

    for (std::uint32_t d = 0; d < difat; ++d) {
        for (std::uint32_t i = 0; i < 127; ++i) {
            const std::uint32_t n = 109 + d * 127 + i;
            put32(out, n < fat ? firstFat + n : kFree);
        }
        put32(out, d + 1 < difat ? firstDifat + d + 1 : kEnd);
    }

    for (std::uint32_t n = 0; n < fat * 128; ++n) {
        std::uint32_t v = kFree;
        if (n < streamSectors)
            v = n + 1 < streamSectors ? n + 1 : kEnd;
        else if (n < firstFat)
            v = kDifSect;
        else if (n < directory)
            v = kFatSect;
        else if (n == directory)
            v = kEnd;
        put32(out, v);
    }

    auto entry = [&out](std::u16string_view name, int type, std::uint32_t child, std::uint32_t start,
                        std::uint32_t size) {
        std::string e(128, '\0');
        for (std::size_t i = 0; i < name.size(); ++i) {
            e[2 * i] = static_cast<char>(name[i] & 0xFF);
            e[2 * i + 1] = static_cast<char>(name[i] >> 8);
        }
        const auto nameBytes = static_cast<unsigned>(name.empty() ? 0 : (name.size() + 1) * 2);
        e[64] = static_cast<char>(nameBytes & 0xFF);
        e[65] = static_cast<char>(nameBytes >> 8);
        e[66] = static_cast<char>(type);
        e[67] = type ? 1 : 0; // black
        set32(e, 68, kFree);
        set32(e, 72, kFree);
        set32(e, 76, child);
        set32(e, 116, start);
        set32(e, 120, size);
        out += e;
    };
    entry(u"Root Entry", 5, 1, kEnd, 0);
    entry(u"Workbook", 2, kFree, 0, static_cast<std::uint32_t>(streamSize));
    entry(u"", 0, kFree, 0, 0);
    entry(u"", 0, kFree, 0, 0);
    return out;
}

} // namespace evidor
