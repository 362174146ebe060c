// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Period.h"

#include "platform/Cp1250.h"
#include "platform/Texts.h"

#include <algorithm>

namespace evidor {

// Index 0 is the whole-year item and 1..12 the months. `periodLabel` indexes this array directly
// and passes the entry through `tx`, so the entries are translated only when they are shown.
const std::array<const char*, 13> kMonthItems = {
    EVIDOR_TR("Evidor", "Celý rok ..."), EVIDOR_TR("Evidor", "Január"),  EVIDOR_TR("Evidor", "Február"),
    EVIDOR_TR("Evidor", "Marec"),        EVIDOR_TR("Evidor", "Apríl"),   EVIDOR_TR("Evidor", "Máj"),
    EVIDOR_TR("Evidor", "Jún"),          EVIDOR_TR("Evidor", "Júl"),     EVIDOR_TR("Evidor", "August"),
    EVIDOR_TR("Evidor", "September"),    EVIDOR_TR("Evidor", "Október"), EVIDOR_TR("Evidor", "November"),
    EVIDOR_TR("Evidor", "December")};

const std::array<const char*, 10> kGridTitles = {
    EVIDOR_TR("Evidor", "Dátum a čas"), EVIDOR_TR("Evidor", "Deň"),      EVIDOR_TR("Evidor", "Dĺžka"),
    EVIDOR_TR("Evidor", "Cena"),        EVIDOR_TR("Evidor", "Impulzy"),  EVIDOR_TR("Evidor", "Prijaté"),
    EVIDOR_TR("Evidor", "Odoslané"),    EVIDOR_TR("Evidor", "Rýchlosť"), EVIDOR_TR("Evidor", "Vyťaženie"),
    EVIDOR_TR("Evidor", "ISP")};

const std::array<int, 10> kGridWidths = {105, 40, 50, 54, 50, 64, 64, 64, 64, 64};

const StatusTexts kStatusInitial = {EVIDOR_TR("Evidor", "Celkovo prenesene"),
                                    EVIDOR_TR("Evidor", "Cena za 1MB"),
                                    EVIDOR_TR("Evidor", "Priemerny tok dat")};
// These carry the same leading blank and trailing colon as the texts `rowDetails` builds, only
// without a value, unlike the initial texts.
const StatusTexts kStatusEmptyPeriod = {EVIDOR_TR("Evidor", " Celkovo prenesené :"),
                                        EVIDOR_TR("Evidor", " Cena za 1MB :"),
                                        EVIDOR_TR("Evidor", " Priemerný tok dát :")};

// `monthIndex` must be 0..12, because the array is indexed without a check. For example, (5, 2000)
// gives `kMonthItems[5]` followed by two blanks and "2000".
std::string periodLabel(int monthIndex, int year)
{
    if (monthIndex == 0)
        return fillText(tx("Evidor", "Celý rok %1"), {std::to_string(year)});
    return tx(kMonthItems[static_cast<std::size_t>(monthIndex)]) + "  " + std::to_string(year);
}

bool InPeriod(const ConnectionLog& log, std::int32_t i, std::uint16_t month, std::uint16_t year,
              std::uint16_t billingDay)
{
    return dateInPeriod(log.text(i, TConnectionRecord::Date), {month, year, billingDay});
}

namespace {

// Lists record i in the next row of the period: the map, the totals, a duration that does not read.
void addRow(ConnectionLog& log, PeriodResult& res, std::int32_t i, const RegionalSettings& rs)
{
    // Slot `rows` (0-based) holds the record of grid row `rows`+1, which is where `recordOfRow`
    // reads it back as row-1. Only the `RowRecord` field is written, so the record data this loop
    // reads later stays as it was.
    log.Records[static_cast<std::size_t>(res.rows)].RowRecord = i;
    // This is counted before a bad duration is recorded, so the `RowRef` gets the 1-based grid
    // row.
    ++res.rows;
    const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(i)];
    PeriodTotals& t = res.totals;
    t.Price += rec.Price;
    t.Impulses += rec.Impulses;
    t.Received += rec.Received;
    t.Sent += rec.Sent;
    // Speeds are summed only so that `periodLabels` can take their average.
    t.Speed += rec.Speed;
    // An unreadable duration still keeps the row and its other totals; only its seconds are
    // missing from the total time.
    if (const auto seconds = parseDurationSeconds(log.text(rec, TConnectionRecord::Duration), rs))
        t.Seconds += *seconds;
    else
        res.unreadableDurations.push_back({res.rows, log.recordNumber(i)});
}

} // namespace

PeriodLabels periodLabels(const PeriodTotals& t, std::int32_t rows, const RegionalSettings& rs)
{
    PeriodLabels l;
    l.lCelkovyCas = formatHms(t.Seconds);
    // Price is held in hundredths, so 12345 shows as 123.45 Sk, with the separators taken from
    // `rs`.
    l.CelkovaSuma = formatNumber(static_cast<double>(t.Price) * 0.01, 2, rs) + " Sk";
    // Above 999 kB the total switches to MB. For example, 1000000 bytes shows as 976.56 kB, while
    // 1048576 bytes shows as 1.00 MB. Sent data is always shown in kB.
    if (t.Received > 1022976)
        l.CelkovoPrijate = formatNumber(static_cast<double>(t.Received) / 1048576.0, 2, rs) + " MB";
    else
        l.CelkovoPrijate = formatNumber(static_cast<double>(t.Received) / 1024.0, 2, rs) + " kB";
    l.CelkovoOdoslane = formatNumber(static_cast<double>(t.Sent) / 1024.0, 2, rs) + " kB";
    // The integer division truncates before the value is formatted, so speeds of 100 and 101 over
    // 2 rows show as 100 bps. Zero rows is caught first so that nothing is divided by zero.
    l.PriemRychlost = rows == 0 ? "0 bps" : formatNumber(static_cast<double>(t.Speed / rows), 0, rs) + " bps";
    l.Impulzy = std::to_string(t.Impulses);
    return l;
}

PeriodResult ShowPeriod(ConnectionLog& log, std::uint16_t month, std::uint16_t year,
                        const RegionalSettings& rs, std::uint16_t billingDay)
{
    PeriodResult res;
    // An empty result extended from record 0 is the whole-log listing.
    ExtendPeriod(log, res, month, year, 0, rs, billingDay);
    return res;
}

std::int32_t ExtendPeriod(ConnectionLog& log, PeriodResult& res, std::uint16_t month, std::uint16_t year,
                          std::int32_t from, const RegionalSettings& rs, std::uint16_t billingDay)
{
    // The totals and `unreadableDurations` accumulate on top of what `res` already holds. The
    // result matches `ShowPeriod` only if `res` covered exactly the records before `from`.
    const std::int32_t before = res.rows;
    for (std::int32_t i = from; i < log.RecordCount; ++i)
        if (InPeriod(log, i, month, year, billingDay))
            addRow(log, res, i, rs);
    // The labels are rebuilt from the cumulative totals, so they also change when no row was
    // added.
    res.labels = periodLabels(res.totals, res.rows, rs);
    return res.rows - before;
}

PeriodResult ShowPeriod(ConnectionLog& log, std::uint16_t month, std::uint16_t year,
                        const RegionalSettings& rs, IPrompts& prompts, std::uint16_t billingDay)
{
    PeriodResult res = ShowPeriod(log, month, year, rs, billingDay);
    // At most one message is shown, and only when some row's duration failed to read.
    if (!res.unreadableDurations.empty())
        prompts.message(unreadableDurationsMessage(res.unreadableDurations));
    return res;
}

std::string rowRefList(const std::vector<RowRef>& rows, std::size_t limit)
{
    std::string out;
    for (std::size_t i = 0; i < rows.size() && i < limit; ++i)
        out += (i ? ", " : "") + fillText(tx("Evidor", "č.%1 (v súbore evidor.log č.%2)"),
                                          {std::to_string(rows[i].row), std::to_string(rows[i].record + 1)});
    if (rows.size() > limit)
        out += ", ...";
    return out;
}

std::string unreadableDurationsMessage(const std::vector<RowRef>& rows)
{
    // The count covers every row, even though the list names at most 5 of them.
    return fillText(
        tx("Evidor", "Záznamy s chybnou dĺžkou pripojenia sa nezapočítali do celkového času (%1): %2."),
        {std::to_string(rows.size()), rowRefList(rows, 5)});
}

std::string gridCell(const ConnectionLog& log, std::int32_t k, int column, const RegionalSettings& rs)
{
    const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(k)];
    // Text fields are converted from CP1250 to UTF-8 here, while the number columns are formatted
    // from their integers.
    auto txt = [&](TConnectionRecord::Text f) { return cp1250ToUtf8(log.text(rec, f)); };
    switch (column) {
    case 0:
        return txt(TConnectionRecord::Date) + " " + txt(TConnectionRecord::Time);
    case 1:
        return txt(TConnectionRecord::Day);
    case 2:
        return txt(TConnectionRecord::Duration);
    case 3:
        return formatNumber(rec.Price * 0.01, 2, rs) + " Sk";
    case 4:
        return std::to_string(rec.Impulses);
    case 5:
        // A single row always shows kB, unlike the totals panel, which switches to MB.
        return formatNumber(rec.Received / 1024.0, 2, rs) + " kB";
    case 6:
        return formatNumber(rec.Sent / 1024.0, 2, rs) + " kB";
    case 7:
        return std::to_string(rec.Speed);
    case 8:
        return txt(TConnectionRecord::Utilisation) + " %";
    case 9:
        return txt(TConnectionRecord::Isp);
    // Column numbers outside 0..9 give an empty cell.
    default:
        return {};
    }
}

namespace {

// The byte length of a text column's cell, without formatting it.
std::size_t cellLength(const TConnectionRecord& r, int column)
{
    switch (column) {
    case 0:
        // These are byte lengths of the raw CP1250 text, so each character counts as one byte. The
        // +1 is the blank between date and time.
        return r.textLength[TConnectionRecord::Date] + 1u + r.textLength[TConnectionRecord::Time];
    case 1:
        return r.textLength[TConnectionRecord::Day];
    case 2:
        return r.textLength[TConnectionRecord::Duration];
    case 8:
        return r.textLength[TConnectionRecord::Utilisation];
    default:
        // This also covers column 9, the only remaining text column this is called with.
        return r.textLength[TConnectionRecord::Isp];
    }
}

bool sameCell(const ConnectionLog& log, std::int32_t a, std::int32_t b, int column)
{
    using T = TConnectionRecord;
    switch (column) {
    case 0:
        // The raw texts are compared, so two cells that read the same take only one candidate
        // slot.
        return log.text(a, T::Date) == log.text(b, T::Date) && log.text(a, T::Time) == log.text(b, T::Time);
    case 1:
        return log.text(a, T::Day) == log.text(b, T::Day);
    case 2:
        return log.text(a, T::Duration) == log.text(b, T::Duration);
    case 8:
        return log.text(a, T::Utilisation) == log.text(b, T::Utilisation);
    default:
        return log.text(a, T::Isp) == log.text(b, T::Isp);
    }
}

} // namespace

void WidestCells::add(const ConnectionLog& log, std::int32_t k)
{
    // Texts taken from the log: a few of each length, since glyph widths differ.
    constexpr std::size_t kPerLength = 8;
    const TConnectionRecord& r = log.Records[static_cast<std::size_t>(k)];
    for (std::size_t c = 0; c < kTextColumns.size(); ++c) {
        const int column = kTextColumns[c];
        const std::size_t len = cellLength(r, column);
        auto& byLength = m_byLength[c];
        // Each text column's list grows to the longest length seen, indexed by length.
        if (byLength.size() <= len)
            byLength.resize(len + 1);
        auto& same = byLength[len];
        // Up to 8 distinct texts are kept per length. Later duplicates and any ninth text of that
        // length are dropped.
        if (same.size() < kPerLength && std::none_of(same.begin(), same.end(), [&](std::int32_t other) {
                return sameCell(log, other, k, column);
            }))
            same.push_back(k);
    }
    // Number columns: the widest text belongs to the smallest or the largest value.
    const std::int32_t values[5] = {r.Price, r.Impulses, r.Received, r.Sent, r.Speed};
    for (int i = 0; i < 5; ++i) {
        // The first row seeds both extremes. Ties keep the earlier record because the comparisons
        // are strict.
        if (m_rows == 0 || values[i] < m_lowest[i]) {
            m_lowest[i] = values[i];
            m_lowestAt[i] = k;
        }
        if (m_rows == 0 || values[i] > m_highest[i]) {
            m_highest[i] = values[i];
            m_highestAt[i] = k;
        }
    }
    ++m_rows;
}

std::array<std::vector<std::string>, 10> WidestCells::texts(const ConnectionLog& log,
                                                            const RegionalSettings& rs) const
{
    std::array<std::vector<std::string>, 10> out;
    // With no rows, the `...At` indexes still hold 0 and would name a record that was never added,
    // so the empty lists are returned instead.
    if (m_rows == 0)
        return out;
    // Within each text column, candidates come out ordered by byte length, shortest first.
    for (std::size_t c = 0; c < kTextColumns.size(); ++c)
        for (const auto& same : m_byLength[c])
            for (std::int32_t k : same)
                out[static_cast<std::size_t>(kTextColumns[c])].push_back(
                    gridCell(log, k, kTextColumns[c], rs));
    for (int i = 0; i < 5; ++i) {
        auto& column = out[static_cast<std::size_t>(3 + i)];
        // Each number column gets two texts, which may come from the same record.
        column.push_back(gridCell(log, m_lowestAt[i], 3 + i, rs));
        column.push_back(gridCell(log, m_highestAt[i], 3 + i, rs));
    }
    return out;
}

std::array<std::vector<std::string>, 10> widestCellCandidates(const ConnectionLog& log, std::int32_t rows,
                                                              const RegionalSettings& rs)
{
    WidestCells cells;
    // This depends on the row-to-record map that `ShowPeriod` or `ExtendPeriod` wrote for these
    // rows.
    for (std::int32_t row = 1; row <= rows; ++row)
        cells.add(log, recordOfRow(log, row));
    return cells.texts(log, rs);
}

StatusTexts rowDetails(const ConnectionLog& log, std::int32_t k, const RegionalSettings& rs)
{
    const TConnectionRecord& rec = log.Records[static_cast<std::size_t>(k)];
    // Signed 32-bit as the meter's fields are; the sum is taken in 64 bits so it cannot wrap.
    const std::int64_t total = static_cast<std::int64_t>(rec.Received) + rec.Sent;
    const double t = static_cast<double>(total);
    StatusTexts s;
    // Above 9999 kB the total switches to MB. For example, 5242880 bytes shows as 5120.00 kB.
    if (total > 10238976)
        s[0] = fillText(tx("Evidor", " Celkovo prenesené : %1 MB"), {formatNumber(t / 1048576.0, 2, rs)});
    else
        s[0] = fillText(tx("Evidor", " Celkovo prenesené : %1 kB"), {formatNumber(t / 1024.0, 2, rs)});
    // For example, Price 250 (2.50 Sk) over 2097152 bytes (2 MB) shows as 1.25 Sk. No data shows
    // "-" instead of dividing by zero.
    if (total != 0)
        s[1] = fillText(tx("Evidor", " Cena za 1MB : %1 Sk"),
                        {formatNumber((rec.Price * 0.01) / (t / 1048576.0), 2, rs)});
    else
        s[1] = tx("Evidor", " Cena za 1MB : - ");
    const auto d = parseDurationSeconds(log.text(rec, TConnectionRecord::Duration), rs);
    // This also shows "-" for a duration that does not read. For example, 2048 kB over 100 s shows
    // as 20.48 kB/s.
    if (d && *d > 0)
        s[2] = fillText(tx("Evidor", " Priemerný tok dát : %1 kB/s"),
                        {formatNumber((t / 1024.0) / static_cast<double>(*d), 2, rs)});
    else
        s[2] = tx("Evidor", " Priemerný tok dát : - ");
    return s;
}

} // namespace evidor
