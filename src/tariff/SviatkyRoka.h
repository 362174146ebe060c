// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"
#include "tariff/Sviatky.h"

#include <span>
#include <string>
#include <vector>

namespace evidor {

/// The years whose days off the rules know: from the first year of the Slovak Republic to the
/// last year a log's four-digit dates of this century can hold.
inline constexpr int kSviatkyFirstYear = 1993;
inline constexpr int kSviatkyLastYear = 2099;

/// One day off of the Slovak law, in force from `firstYear` to `lastYear`, both included.
struct SviatokRule
{
    int firstYear;
    int lastYear;
    int month;         ///< 1..12; 0 for a day counted from Easter Sunday
    int day;           ///< day of the month; with month 0 the days after Easter Sunday (-2 before)
    const char* nazov; ///< UTF-8, as the law names the day, at most 49 characters
};

/// The rules, one a line, in the order of the calendar.
std::span<const SviatokRule> sviatokRules();

/// Easter Sunday of a year of the Gregorian calendar (1583 and later).
CivilDate easterSunday(int year);

/// The days off of `year` in date order, dated "dd.mm.yyyy"; nothing outside
/// kSviatkyFirstYear..kSviatkyLastYear.
std::vector<TSviatok> sviatkyRoka(int year);

/// The display lines of the days off of `year` whose date no line of `displayLines` holds, in
/// date order. A line's date is its first word, read as day, month and year with full stops, as
/// the computation reads it; a line whose first word is no such date holds no date.
std::vector<std::string> chybajuceSviatky(const std::vector<std::string>& displayLines, int year);

} // namespace evidor
