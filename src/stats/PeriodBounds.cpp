// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeriodBounds.h"

#include "platform/LocalTime.h"
#include "platform/OwnSettings.h"
#include "platform/Texts.h"
#include "stats/Period.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace evidor {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

CivilDate nextMonth(CivilDate d)
{
    if (++d.month > 12) {
        d.month = 1;
        ++d.year;
    }
    return d;
}

std::string dateTimeText(const CivilDate& d, const char* time)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %s", d.year, d.month, d.day, time);
    return buffer;
}

std::string dayMonth(const CivilDate& d)
{
    return formatTwoDigits(d.day) + "." + formatTwoDigits(d.month) + ".";
}

std::int64_t wallSeconds(const WallClock& t)
{
    return daysFromCivil(t.date) * kDaySeconds + t.seconds;
}

std::optional<std::int64_t> digits(const std::string& text, std::size_t from, std::size_t count)
{
    if (from + count > text.size())
        return std::nullopt;
    std::int64_t v = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (d > 9)
            return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

} // namespace

const char* const kEstimateTitle = EVIDOR_TR("Evidor", "Odhad :");

WallClock localWallClock()
{
    const std::tm local = localNow();
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59)}; // a leap second
}

PeriodBounds periodBounds(int monthIndex, int year, int billingDay)
{
    const CivilDate from{year, monthIndex == 0 ? 1 : monthIndex, billingDay};
    CivilDate end = monthIndex == 0 ? CivilDate{year + 1, 1, billingDay} : nextMonth(from);
    end.day = billingDay;
    return {from, civilFromDays(daysFromCivil(end) - 1)};
}

std::int64_t periodSeconds(const PeriodBounds& bounds)
{
    return (daysFromCivil(bounds.to) - daysFromCivil(bounds.from) + 1) * kDaySeconds;
}

MonthOfYear billingMonthOf(const CivilDate& date, int billingDay)
{
    if (date.day >= billingDay)
        return {date.month, date.year};
    return date.month == 1 ? MonthOfYear{12, date.year - 1} : MonthOfYear{date.month - 1, date.year};
}

std::string periodFromText(const PeriodBounds& bounds)
{
    return dateTimeText(bounds.from, "00:00:00");
}

std::string periodToText(const PeriodBounds& bounds)
{
    return dateTimeText(bounds.to, "23:59:59");
}

std::optional<WallClock> parseWallClock(const std::string& text)
{
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const CivilDate date{static_cast<int>(*y), static_cast<int>(*mo), static_cast<int>(*d)};
    // A day the calendar lacks (31.04.) comes back from the day count as another day.
    if (date.month < 1 || date.month > 12 || date.day < 1 || civilFromDays(daysFromCivil(date)) != date)
        return std::nullopt;
    return WallClock{date, static_cast<int>(*h * 3600 + *mi * 60 + *s)};
}

bool periodHolds(const PeriodBounds& bounds, const WallClock& now)
{
    const std::int64_t elapsed = wallSeconds(now) - daysFromCivil(bounds.from) * kDaySeconds;
    return elapsed >= 0 && elapsed < periodSeconds(bounds);
}

std::optional<std::int64_t> periodEstimate(std::int64_t priceSoFar, const PeriodBounds& bounds,
                                           const WallClock& now)
{
    const std::int64_t length = periodSeconds(bounds);
    const std::int64_t elapsed = wallSeconds(now) - daysFromCivil(bounds.from) * kDaySeconds;
    if (elapsed < 3600 || elapsed >= length)
        return std::nullopt;
    // price × length ÷ elapsed without overflow: the whole part of price ÷ elapsed times the
    // length, then the remainder's share, rounded half away from zero.
    const bool negative = priceSoFar < 0;
    const std::int64_t price = negative ? -priceSoFar : priceSoFar;
    const std::int64_t whole = price / elapsed * length;
    const std::int64_t rest = price % elapsed * length; // below elapsed × length < 2^50
    const std::int64_t estimate = whole + (2 * rest + elapsed) / (2 * elapsed);
    return negative ? -estimate : estimate;
}

std::optional<std::int64_t> amountOverLimit(std::optional<std::int64_t> estimate, std::int64_t priceSoFar,
                                            std::optional<std::int64_t> limit)
{
    if (!limit)
        return std::nullopt;
    const std::int64_t highest = estimate && *estimate > priceSoFar ? *estimate : priceSoFar;
    if (highest <= *limit)
        return std::nullopt;
    return highest - *limit;
}

std::string periodLabel(int monthIndex, int year, int billingDay)
{
    const std::string label = periodLabel(monthIndex, year);
    if (billingDay == kFirstBillingDay)
        return label;
    // Days and months only, so the panel's line holds the longest; the year is the label's.
    const PeriodBounds b = periodBounds(monthIndex, year, billingDay);
    return label + " (" + dayMonth(b.from) + "–" + dayMonth(b.to) + ")";
}

std::string estimateText(std::int64_t estimate, std::optional<std::int64_t> over,
                         std::optional<std::int64_t> limit, const RegionalSettings& rs)
{
    auto crowns = [&](std::int64_t hundredths) {
        return formatNumber(static_cast<double>(hundredths) * 0.01, 2, rs) + " Sk";
    };
    if (!over || !limit)
        return crowns(estimate);
    return fillText(tx("Evidor", "%1, o %2 nad limit %3"), {crowns(estimate), crowns(*over), crowns(*limit)});
}

BillingSettings billingSettings(const std::string& ownPath, const std::string& programDir)
{
    const OwnSettings own = OwnSettings::read(ownPath);
    BillingSettings s;
    if (const auto day = own.folderValue(programDir, kBillingDayKey))
        if (const auto d = parseInt32(*day); d && *d >= kFirstBillingDay && *d <= kLastBillingDay)
            s.billingDay = *d;
    if (const auto limit = own.folderValue(programDir, kLimitKey))
        if (const auto l = parseInt32(*limit); l && *l >= 0)
            s.limit = *l;
    return s;
}

std::optional<std::string> rememberBillingSettings(const std::string& ownPath, const std::string& programDir,
                                                   const BillingSettings& settings)
{
    std::string error;
    OwnSettings own = OwnSettings::read(ownPath, &error);
    if (!error.empty())
        return fillText(tx("Evidor", "Nastavenia programu %1 sa nedajú prečítať: %2"), {ownPath, error});
    own.setFolderValue(programDir, kBillingDayKey,
                       settings.billingDay == kFirstBillingDay ? std::string()
                                                               : std::to_string(settings.billingDay));
    own.setFolderValue(programDir, kLimitKey,
                       settings.limit ? std::to_string(*settings.limit) : std::string());
    if (const auto fault = own.write(ownPath))
        return fillText(tx("Evidor", "Zúčtovacie obdobie sa nepodarilo uložiť do %1: %2"),
                        {ownPath, writeFaultReason(*fault)});
    return std::nullopt;
}

std::optional<std::int64_t> parseCrowns(const std::string& text)
{
    std::int64_t whole = 0, cents = 0;
    int decimals = -1; // -1 before the decimal separator
    bool any = false;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c == ',' || c == '.') {
            if (decimals >= 0)
                return std::nullopt;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        any = true;
        if (decimals < 0) {
            whole = whole * 10 + (c - '0');
            if (whole > 20000000) // the limit is kept as an int32 of hundredths
                return std::nullopt;
        } else if (++decimals <= 2) {
            cents = cents * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (!any)
        return std::nullopt;
    if (decimals == 1)
        cents *= 10;
    return whole * 100 + cents;
}

} // namespace evidor
