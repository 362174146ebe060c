// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"
#include "stats/ConnectionLog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace evidor {

/// Items of the month list: index 0 is the whole year, 1..12 the months.
extern const std::array<const char*, 13> kMonthItems;

/// Titles of the grid's ten columns, in order.
extern const std::array<const char*, 10> kGridTitles;
/// Initial column widths in pixels of the 8-point font they were made for (MS Sans Serif 8 pt:
/// digits 6 px, points, colons and blanks 3 px). Scaled to the font in use by how much wider it
/// writes kGridWidthSample, the date and time of column 0.
extern const std::array<int, 10> kGridWidths;
inline constexpr const char* kGridWidthSample = "00.00.0000 00:00:00";
inline constexpr double kGridWidthSampleWidth = 99; ///< kGridWidthSample in that font, pixels

/// Totals of a period. 64-bit, so a period of more than 2 GB shows the right figure.
struct PeriodTotals
{
    std::int64_t Price = 0; ///< hundredths of a crown
    std::int64_t Impulses = 0;
    std::int64_t Received = 0;
    std::int64_t Sent = 0;
    std::int64_t Speed = 0; ///< sum of the rows' speeds, for the average only
    std::int64_t Seconds = 0;
};

/// Label texts of the totals panel (UTF-8), named after their labels.
struct PeriodLabels
{
    std::string lCelkovyCas;
    std::string Impulzy;
    std::string CelkovaSuma;
    std::string CelkovoPrijate;
    std::string CelkovoOdoslane;
    std::string PriemRychlost;
};

/// A grid row and the number of the record it shows among all records of the log
/// (`ConnectionLog::recordNumber`).
struct RowRef
{
    std::int32_t row = 0;
    std::int32_t record = 0;
    friend bool operator==(const RowRef&, const RowRef&) = default;
};

/// How messages name rows: "č.3 (v súbore evidor.log č.7)" (the log's line, counted from 1),
/// at most `limit` of them, then ", ...".
std::string rowRefList(const std::vector<RowRef>& rows, std::size_t limit);

/// What `ShowPeriod` computed: R rows below the header, their totals and label texts.
struct PeriodResult
{
    std::int32_t rows = 0;
    PeriodTotals totals;
    PeriodLabels labels;
    /// Rows whose duration does not read as h:mm:ss: listed, but no time added to the total.
    std::vector<RowRef> unreadableDurations;
};

/// The three status bar texts of a selected row, or of the empty period.
using StatusTexts = std::array<std::string, 3>;
extern const StatusTexts kStatusInitial;     ///< before any row was selected
extern const StatusTexts kStatusEmptyPeriod; ///< after a period without connections

/// `Obdobie` for month index 0..12 and a year: "Máj  2000", "Celý rok 2000".
std::string periodLabel(int monthIndex, int year);

/// Whether record i's date falls into the period (month 0 = whole year). A date that is not of
/// the fixed form dd.mm.yyyy (digits at positions 4-5 and 7-10) never falls into a period.
/// With a billing day other than 1 the period runs from that day (`PeriodKey`).
bool InPeriod(const ConnectionLog& log, std::int32_t i, std::uint16_t month, std::uint16_t year,
              std::uint16_t billingDay = 1);

/// Lists the period: writes the row-to-record map into the records' `RowRecord` and computes
/// the totals and label texts. A duration that does not read as h:mm:ss adds no seconds; its
/// row is kept in `unreadableDurations`.
PeriodResult ShowPeriod(ConnectionLog& log, std::uint16_t month, std::uint16_t year,
                        const RegionalSettings& rs, std::uint16_t billingDay = 1);
/// Lists the records from `from` on (those appended to the log) after the period's rows
/// `res` holds: the map, the totals and the texts become what `ShowPeriod` gives on the whole
/// log, at the cost of the new records only. Returns the rows added.
std::int32_t ExtendPeriod(ConnectionLog& log, PeriodResult& res, std::uint16_t month, std::uint16_t year,
                          std::int32_t from, const RegionalSettings& rs, std::uint16_t billingDay = 1);
/// The totals panel's texts of `rows` rows with totals `t`.
PeriodLabels periodLabels(const PeriodTotals& t, std::int32_t rows, const RegionalSettings& rs);
/// The same, and rows whose duration does not read are named in one message, so the total time
/// is never short without a word.
PeriodResult ShowPeriod(ConnectionLog& log, std::uint16_t month, std::uint16_t year,
                        const RegionalSettings& rs, IPrompts& prompts, std::uint16_t billingDay = 1);

/// The message that names the rows whose duration was left out of the total time.
std::string unreadableDurationsMessage(const std::vector<RowRef>& rows);

/// The record shown in grid row r (r >= 1) by the row-to-record map.
inline std::int32_t recordOfRow(const ConnectionLog& log, std::int32_t row)
{
    return log.Records[static_cast<std::size_t>(row - 1)].RowRecord;
}

/// Cell text (UTF-8) of column 0..9 for record k.
std::string gridCell(const ConnectionLog& log, std::int32_t k, int column, const RegionalSettings& rs);

/// The records among which each column's widest cell is, gathered row by row, so rows
/// appended to a listing add only their own cost.
class WidestCells
{
public:
    void add(const ConnectionLog& log, std::int32_t k);
    /// The candidates' cell texts (UTF-8), by column.
    std::array<std::vector<std::string>, 10> texts(const ConnectionLog& log,
                                                   const RegionalSettings& rs) const;

private:
    static constexpr std::array<int, 5> kTextColumns = {0, 1, 2, 8, 9};
    std::array<std::vector<std::vector<std::int32_t>>, 5> m_byLength; ///< records by cell byte length
    std::int32_t m_lowest[5]{}, m_highest[5]{};
    std::int32_t m_lowestAt[5]{}, m_highestAt[5]{};
    std::int32_t m_rows = 0;
};

/// For each column, the cell texts (UTF-8) of the period's rows 1..rows that can be the widest:
/// the texts of each byte length (a few of each), and for number columns the texts of the
/// smallest and largest value. Measuring these instead of every cell sizes a column to its
/// widest text at a fraction of the cost.
std::array<std::vector<std::string>, 10> widestCellCandidates(const ConnectionLog& log, std::int32_t rows,
                                                              const RegionalSettings& rs);

/// Status bar texts for record k: transferred data, price of one megabyte, data rate.
/// A connection of zero seconds shows " Priemerný tok dát : - " instead of dividing by zero.
StatusTexts rowDetails(const ConnectionLog& log, std::int32_t k, const RegionalSettings& rs);

} // namespace evidor
