// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"

#include <cstdint>
#include <optional>
#include <string>

namespace evidor {

/// The operator's billing period may start on another day than the 1st: with billing day D the
/// month entry M is D.M. to the day before D of the next month, "Celý rok" Y is D.1.Y to the day
/// before D.1.(Y+1). Day 1 is the calendar, as the meter's own periods are.
inline constexpr int kFirstBillingDay = 1;
inline constexpr int kLastBillingDay = 28; ///< every month has it

/// Keys of Evidor's own settings, per meter folder: the billing day (1..28) and the limit per
/// period (hundredths of a crown).
inline constexpr const char* kBillingDayKey = "billingDay";
inline constexpr const char* kLimitKey = "limit";

/// A moment on the meter's wall clock, as the log writes it: no time zone, so a day is always
/// 86 400 s, also on the days the clocks change.
struct WallClock
{
    CivilDate date;
    int seconds = 0; ///< since midnight, 0..86 399
    friend bool operator==(const WallClock&, const WallClock&) = default;
};

/// The local clock's date and time.
WallClock localWallClock();

/// The first and the last day of a period; it runs from `from` 00:00:00 to `to` 23:59:59.
struct PeriodBounds
{
    CivilDate from;
    CivilDate to;
    friend bool operator==(const PeriodBounds&, const PeriodBounds&) = default;
};

/// The days of month list index `monthIndex` (0 = the whole year) of `year` with billing day
/// `billingDay`.
PeriodBounds periodBounds(int monthIndex, int year, int billingDay);

/// The period's length in wall-clock seconds: its days × 86 400.
std::int64_t periodSeconds(const PeriodBounds& bounds);

/// The month (1..12) and year of the month entry whose period holds `date`.
struct MonthOfYear
{
    int month = 0;
    int year = 0;
    friend bool operator==(const MonthOfYear&, const MonthOfYear&) = default;
};
MonthOfYear billingMonthOf(const CivilDate& date, int billingDay);

/// "YYYY-MM-DD HH:MM:SS" of a period's first or last second, as scripts read it.
std::string periodFromText(const PeriodBounds& bounds);
std::string periodToText(const PeriodBounds& bounds);

/// Reads "YYYY-MM-DD HH:MM:SS"; nothing for any other text or an invalid date or time.
std::optional<WallClock> parseWallClock(const std::string& text);

/// The price the whole period will reach at the rate so far: `priceSoFar` × the period's length
/// ÷ the time elapsed since its start, in hundredths of a crown rounded half away from zero.
/// Only for the period that holds `now`, and not in its first hour, when a single connection
/// would be taken for the whole period's rate.
std::optional<std::int64_t> periodEstimate(std::int64_t priceSoFar, const PeriodBounds& bounds,
                                           const WallClock& now);

/// Whether the period holds `now`.
bool periodHolds(const PeriodBounds& bounds, const WallClock& now);

/// How far the period goes over `limit` (hundredths of a crown): by the larger of the estimate
/// and the price so far; nothing when neither exceeds it or there is no limit.
std::optional<std::int64_t> amountOverLimit(std::optional<std::int64_t> estimate, std::int64_t priceSoFar,
                                            std::optional<std::int64_t> limit);

/// The period's name, as `periodLabel`, with its first and last day when the billing day is not
/// the 1st: "Máj  2000 (15.05.–14.06.)", "December  2000 (15.12.–14.01.)".
std::string periodLabel(int monthIndex, int year, int billingDay);

/// The estimate's text, "1 234,56 Sk", and what goes over the limit: "1 234,56 Sk, o 234,56 Sk
/// nad limit 1 000,00 Sk".
std::string estimateText(std::int64_t estimate, std::optional<std::int64_t> over,
                         std::optional<std::int64_t> limit, const RegionalSettings& rs);
/// The line's title, beside the totals' titles.
extern const char* const kEstimateTitle;

/// Evidor's own settings of a meter folder that shape its periods.
struct BillingSettings
{
    int billingDay = kFirstBillingDay;
    std::optional<std::int64_t> limit; ///< hundredths of a crown
    friend bool operator==(const BillingSettings&, const BillingSettings&) = default;
};

/// The settings of `programDir` kept in Evidor's settings file `ownPath`. A billing day outside
/// 1..28 or a limit that is not a whole number of hundredths counts as not set.
BillingSettings billingSettings(const std::string& ownPath, const std::string& programDir);
/// Keeps them; the error's text in Slovak when the file cannot be read or written. The billing
/// day 1 and no limit are written as no value, so the file stays as it was without them.
std::optional<std::string> rememberBillingSettings(const std::string& ownPath, const std::string& programDir,
                                                   const BillingSettings& settings);

/// Reads an amount in crowns as the user types it ("1 000,50", "1000.5", "1000") into
/// hundredths; nothing for any other text.
std::optional<std::int64_t> parseCrowns(const std::string& text);

} // namespace evidor
