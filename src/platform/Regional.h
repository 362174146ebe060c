// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// The user's regional formats as the logic needs them. Texts are UTF-8.
/// The window and evidor-cli fill this from systemRegional(); tests use slovakRegional().
struct RegionalSettings
{
    std::string decimalSeparator = ",";
    std::string thousandSeparator = " ";
    char dateSeparator = '.';
    char timeSeparator = ':';
    std::array<std::string, 12> longMonthNames{}; ///< stand-alone names, January first
    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

/// The Slovak fixture: comma, blank, "." and ":", "január" ... "december".
RegionalSettings slovakRegional();

/// The regional formats of a locale of the system, by name ("sk_SK.UTF-8"; on Windows "sk-SK").
/// The empty name is the user's choice: on Windows the user's regional settings, elsewhere the
/// locale the environment names for numbers and times (LC_ALL, LC_NUMERIC / LC_TIME, LANG).
/// Nothing when the system has no such locale. A no-break blank between thousands reads as a
/// plain one; the date separator is the locale's only when it writes dates day first (the
/// meter's order), else "."; the time separator is the locale's, ":" when it has none.
/// The process's own locale is neither used nor changed.
std::optional<RegionalSettings> regionalFromLocale(const std::string& name);

/// The user's regional formats (regionalFromLocale("")), or the C locale's when the locale the
/// environment names is not installed, as every program of the system then falls back to it.
/// The window and evidor-cli both take theirs from here, so they print the same texts.
RegionalSettings systemRegional();

/// "%.Nn": thousands separators and exactly `decimals` decimals (rounded half away from zero).
std::string formatNumber(double value, int decimals, const RegionalSettings& rs);

/// "%2.2d": at least two digits, zero-padded; negative numbers keep their sign.
std::string formatTwoDigits(std::int64_t value);

/// "%2.2d:%2.2d:%2.2d" of a number of seconds; hours above 99 print with more digits.
std::string formatHms(std::int64_t totalSeconds);

/// Reads "h:mm:ss" (also "h:mm") with the locale's time separator into seconds since midnight.
/// Hours may exceed 23 (a duration of a day or more is read as that many hours); minutes and
/// seconds must be below 60. Anything else gives nothing.
std::optional<std::int64_t> parseDurationSeconds(std::string_view text, const RegionalSettings& rs);

/// A calendar date read from "dd.mm.yyyy" with the locale's date separator (day, month, year,
/// one or two digits for day and month). Gives nothing for a text that is not a valid date.
struct CivilDate
{
    int year = 0;
    int month = 0; ///< 1..12
    int day = 0;   ///< 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};
std::optional<CivilDate> parseDate(std::string_view text, const RegionalSettings& rs);

/// Today's date on the local clock.
CivilDate localToday();

/// Days since 1970-01-01 (negative before) of a valid civil date.
std::int64_t daysFromCivil(const CivilDate& d);
/// Weekday number of a day count: 1 = Sunday ... 7 = Saturday.
int weekdayNumber(std::int64_t daysSinceEpoch);
CivilDate civilFromDays(std::int64_t daysSinceEpoch);

/// Strict decimal int32 with an optional sign and any leading zeros; nothing for any other text
/// or overflow.
/// Inline: the log loader calls it five times a line.
inline std::optional<std::int32_t> parseInt32(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(text[i]) - '0';
        // Leading zeros are allowed however many; past the range no digit brings a value back.
        if (d > 9 || (v = v * 10 + d) > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace evidor
