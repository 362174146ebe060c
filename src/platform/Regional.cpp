// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Regional.h"

#include "platform/LocalTime.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#ifdef _WIN32
#define NOMINMAX
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#endif

namespace evidor {

// Fixed settings that do not depend on the machine: a plain ASCII blank between thousands, and the
// stand-alone nominative month names, so "máj" and not "mája".
RegionalSettings slovakRegional()
{
    RegionalSettings rs;
    rs.decimalSeparator = ",";
    rs.thousandSeparator = " ";
    rs.dateSeparator = '.';
    rs.timeSeparator = ':';
    rs.longMonthNames = {"január", "február", "marec",     "apríl",   "máj",      "jún",
                         "júl",    "august",  "september", "október", "november", "december"};
    return rs;
}

namespace {

// Regional formats use a plain blank where the locale gives a no-break one.
std::string plainBlank(std::string separator)
{
    // Both the no-break space U+00A0 and the narrow no-break space U+202F become " ". Any other
    // separator, including an empty one, is returned unchanged.
    if (separator == "\u00A0" || separator == "\u202F")
        return " ";
    return separator;
}

// The first separator of a date or time pattern when it is plain ASCII punctuation: "." of
// "%d.%m.%Y" or "dd.MM.yyyy", ":" of "%H:%M:%S" or "H:mm:ss".
std::optional<char> separatorOf(std::string_view pattern)
{
    // The flag marks the character after '%' as part of a conversion, so its letter is never taken
    // for a separator; E or O keep the flag for one more letter. So "%Ey/%m" skips E and y and
    // yields '/'. Windows letters, blanks and quotes are skipped as well.
    bool conversion = false;
    for (const char c : pattern) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '%') {
            conversion = true;
            continue;
        }
        if (conversion) { // the letter after %, and the modifiers E and O
            conversion = c == 'E' || c == 'O';
            continue;
        }
        // A byte of a multi-byte UTF-8 separator cannot be held in one char, so the whole pattern
        // gives nothing and the caller's default applies.
        if (u >= 0x80)
            return std::nullopt;
        if (std::isalnum(u) || c == ' ' || c == '\'')
            continue;
        if (std::ispunct(u))
            return c;
    }
    return std::nullopt;
}

// Whether a date pattern starts with the day: "%d", "%e" or Windows' "d".
bool dayFirst(std::string_view pattern)
{
    // Only the start of the pattern is checked: "%m/%d/%y" and "M/d/yyyy" give false.
    return pattern.starts_with("%d") || pattern.starts_with("%e") || pattern.starts_with("d");
}

} // namespace

#ifdef _WIN32
namespace {

// The first call, made without a buffer, returns the byte count and the second writes exactly that
// many bytes. An empty input returns before either call.
std::string toUtf8(const std::wstring& w)
{
    if (w.empty())
        return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// GetLocaleInfoEx counts the terminating NUL, hence n - 1. A failure, such as a text longer than
// the 128-unit buffer, gives nothing.
std::optional<std::string> localeInfo(const wchar_t* locale, LCTYPE type)
{
    wchar_t buf[128];
    const int n = GetLocaleInfoEx(locale, type, buf, 128);
    if (n <= 0)
        return std::nullopt;
    return toUtf8(std::wstring(buf, static_cast<std::size_t>(n - 1)));
}

} // namespace

std::optional<RegionalSettings> regionalFromLocale(const std::string& name)
{
    std::wstring wide;
    // The empty name skips conversion and validation and stands for LOCALE_NAME_USER_DEFAULT. A
    // name Windows does not know gives nothing.
    if (!name.empty()) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
        wide.resize(static_cast<std::size_t>(n));
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(), n);
        if (!IsValidLocaleName(wide.c_str()))
            return std::nullopt;
    }
    const wchar_t* locale = name.empty() ? LOCALE_NAME_USER_DEFAULT : wide.c_str();
    RegionalSettings rs;
    // Only a missing decimal separator rejects the locale; every later item falls back to a
    // default.
    const auto decimal = localeInfo(locale, LOCALE_SDECIMAL);
    if (!decimal)
        return std::nullopt;
    rs.decimalSeparator = decimal->empty() ? "." : *decimal;
    rs.thousandSeparator = plainBlank(localeInfo(locale, LOCALE_STHOUSAND).value_or(""));
    const std::string date = localeInfo(locale, LOCALE_SSHORTDATE).value_or("");
    // "d/M/yyyy" gives '/', "dd.MM.yyyy" gives '.', and "M/d/yyyy" is not day first, so it gives
    // '.'.
    rs.dateSeparator = dayFirst(date) ? separatorOf(date).value_or('.') : '.';
    rs.timeSeparator = separatorOf(localeInfo(locale, LOCALE_STIMEFORMAT).value_or("")).value_or(':');
    // This relies on LOCALE_SMONTHNAME1 to LOCALE_SMONTHNAME12 being consecutive constants. A name
    // that cannot be read is stored as "".
    for (int m = 0; m < 12; ++m)
        rs.longMonthNames[static_cast<std::size_t>(m)] =
            localeInfo(locale, static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + m)).value_or("");
    return rs;
}
#else
namespace {

// Texts of a locale whose character set is not UTF-8 (sk_SK.ISO-8859-2), in UTF-8.
std::string toUtf8(const char* text, const char* codeset)
{
    // A null text reads as empty. The bytes are kept as they are only when they are valid UTF-8
    // and the codeset is UTF-8 or every byte is ASCII. Non-ASCII bytes of another codeset go
    // through iconv, even when they happen to form valid UTF-8.
    const std::string_view in(text ? text : "");
    if (isValidUtf8(in) && (std::string_view(codeset) == "UTF-8" ||
                            std::all_of(in.begin(), in.end(), [](char c) { return (c & 0x80) == 0; })))
        return std::string(in);
    const iconv_t cd = ::iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // Each input character becomes at most four UTF-8 bytes, so a single iconv call has room for
    // the whole text. Any conversion error yields "", never a partial text.
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const bool ok = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1);
    ::iconv_close(cd);
    if (!ok)
        return {};
    // Trims the buffer to the bytes iconv actually wrote.
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

std::optional<RegionalSettings> regionalFromLocale(const std::string& name)
{
    // Only what the formats need: a locale missing messages or collation still serves.
    const locale_t loc =
        ::newlocale(LC_NUMERIC_MASK | LC_TIME_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{});
    // An unknown or uninstalled name makes newlocale fail. The empty name takes each category from
    // the environment.
    if (!loc)
        return std::nullopt;
    // The codeset and every nl_langinfo_l text belong to loc. The lambda copies each of them into
    // a UTF-8 string before freelocale runs below.
    const char* codeset = ::nl_langinfo_l(CODESET, loc);
    auto text = [&](nl_item item) { return toUtf8(::nl_langinfo_l(item, loc), codeset); };
    RegionalSettings rs;
    // An empty radix character falls back to ".".
    rs.decimalSeparator = text(RADIXCHAR);
    if (rs.decimalSeparator.empty())
        rs.decimalSeparator = ".";
    rs.thousandSeparator = plainBlank(text(THOUSEP));
    const std::string date = text(D_FMT);
    rs.dateSeparator = dayFirst(date) ? separatorOf(date).value_or('.') : '.';
    rs.timeSeparator = separatorOf(text(T_FMT)).value_or(':');
    for (int m = 0; m < 12; ++m) {
#ifdef ALTMON_1
        // The stand-alone name ("máj"), where a language also has one for dates ("mája").
        rs.longMonthNames[static_cast<std::size_t>(m)] = text(static_cast<nl_item>(ALTMON_1 + m));
#else
        // This relies on MON_1 to MON_12 being consecutive items.
        rs.longMonthNames[static_cast<std::size_t>(m)] = text(static_cast<nl_item>(MON_1 + m));
#endif
    }
    ::freelocale(loc);
    return rs;
}
#endif

RegionalSettings systemRegional()
{
    // The "C" locale is taken to exist, so the fallback is dereferenced without a check.
    if (auto rs = regionalFromLocale(""))
        return std::move(*rs);
    return *regionalFromLocale("C");
}

std::string formatNumber(double value, int decimals, const RegionalSettings& rs)
{
    // NaN is the only value that differs from itself.
    if (!std::isfinite(value))
        return value != value ? "NAN" : (value > 0 ? "INF" : "-INF");
    // to_chars, unlike printf, ignores the C locale that Qt sets from the environment. The
    // shortest text that reads back as the value is rounded by hand, half away from zero, so
    // 0,125 shows as 0,13 as a user rounds it (to_chars alone would round ties to even).
    char buf[400];
    // The fixed format with no precision gives the shortest digits that read back as the value.
    // For example, 0.125 gives "0.125".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string digits(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.erase(0, 1);
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    // Appending decimals + 1 zeros ensures the digit after the last kept decimal exists. With 2
    // decimals, "0.125" becomes "0.125000", the guard digit at index 4 is '5', and the text is cut
    // to "0.12".
    digits.append(static_cast<std::size_t>(decimals) + 1, '0');
    const bool roundUp = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    digits.resize(point + 1 + static_cast<std::size_t>(decimals));
    // The carry runs right to left, skips the point and turns each 9 into 0. "0.12" becomes
    // "0.13". For 9.996 with 2 decimals, "9.99" becomes "10.00" through the leading '1'. With 0
    // decimals, 2.5 gives "3." and then "3".
    if (roundUp) {
        std::size_t i = digits.size();
        for (;;) {
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
            --i;
            if (digits[i] == '.')
                continue;
            if (digits[i] == '9') {
                digits[i] = '0';
                continue;
            }
            ++digits[i];
            break;
        }
    }
    if (decimals == 0)
        digits.pop_back(); // the point
    if (negative)
        digits.insert(digits.begin(), '-');
    std::string_view s(digits);
    std::string out;
    if (!s.empty() && s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    const auto dot = s.find('.');
    const std::string_view intPart = s.substr(0, dot);
    // A separator goes before each digit that starts a group of three counted from the right, so
    // "1234567" becomes "1 234 567".
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0)
            out += rs.thousandSeparator;
        out += intPart[i];
    }
    if (dot != std::string_view::npos) {
        out += rs.decimalSeparator;
        out += s.substr(dot + 1);
    }
    // "-0,00" reads as a sign error to users; a value that rounds to zero has none.
    if (out.size() > 1 && out.front() == '-' && out.find_first_of("123456789") == std::string::npos)
        out.erase(0, 1);
    return out;
}

std::string formatTwoDigits(std::int64_t value)
{
    char buf[32];
    // Precision 2 zero-pads the digits and keeps the sign in front: 7 gives "07", -5 gives "-05"
    // and 123 gives "123".
    std::snprintf(buf, sizeof buf, "%2.2lld", static_cast<long long>(value));
    return buf;
}

std::string formatHms(std::int64_t totalSeconds)
{
    // Hours are not wrapped at 24. For 3725, h=1, s=5 and m=(3725-3600-5)/60=2, giving "01:02:05";
    // 360000 gives "100:00:00".
    const std::int64_t h = totalSeconds / 3600;
    const std::int64_t s = totalSeconds % 60;
    const std::int64_t m = (totalSeconds - h * 3600 - s) / 60;
    return formatTwoDigits(h) + ":" + formatTwoDigits(m) + ":" + formatTwoDigits(s);
}

namespace {

// Digits only, at least one; value must fit the limit.
std::optional<std::int64_t> readDigits(std::string_view t, std::int64_t limit)
{
    // With at most 12 digits, v stays below 10^12 and cannot overflow. Signs and blanks are
    // rejected.
    if (t.empty() || t.size() > 12)
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > limit)
        return std::nullopt;
    return v;
}

} // namespace

std::optional<std::int64_t> parseDurationSeconds(std::string_view text, const RegionalSettings& rs)
{
    const auto a = text.find(rs.timeSeparator);
    if (a == std::string_view::npos)
        return std::nullopt;
    const auto b = text.find(rs.timeSeparator, a + 1);
    const auto h = readDigits(text.substr(0, a), 99999999);
    // m starts empty and s starts at 0, so "h:mm" counts no seconds.
    std::optional<std::int64_t> m, s = 0;
    // A third separator leaves a non-digit in the seconds part, so the text is rejected. "1:02:03"
    // gives 3723, "25:00" gives 90000, and both "1:60" and ":05" give nothing.
    if (b == std::string_view::npos) {
        m = readDigits(text.substr(a + 1), 59);
    } else {
        m = readDigits(text.substr(a + 1, b - a - 1), 59);
        s = readDigits(text.substr(b + 1), 59);
    }
    if (!h || !m || !s)
        return std::nullopt;
    return *h * 3600 + *m * 60 + *s;
}

CivilDate localToday()
{
    const std::tm local = localNow();
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// March becomes month 0, so a leap day falls at the end of the shifted year. Years before 0
// subtract 399 so that the division floors. Trace for 1970-01-01: y=1969, era=4, doy=306,
// doe=135080, and 584388+135080-719468=0.
std::int64_t daysFromCivil(const CivilDate& d)
{
    // Howard Hinnant's days_from_civil.
    const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (d.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(std::int64_t z)
{
    // The shift makes 0000-03-01 day 0. Trace for z=0: doe=135080, yoe=369, doy=306, mp=10, so
    // month=1, day=1 and year=369+1600+1=1970.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int weekdayNumber(std::int64_t days)
{
    // 1970-01-01 was a Thursday (number 5).
    const std::int64_t w = ((days % 7) + 7 + 4) % 7; // 0 = Sunday
    return static_cast<int>(w) + 1;
}

std::optional<CivilDate> parseDate(std::string_view text, const RegionalSettings& rs)
{
    const auto a = text.find(rs.dateSeparator);
    if (a == std::string_view::npos)
        return std::nullopt;
    const auto b = text.find(rs.dateSeparator, a + 1);
    if (b == std::string_view::npos)
        return std::nullopt;
    const auto d = readDigits(text.substr(0, a), 31);
    const auto m = readDigits(text.substr(a + 1, b - a - 1), 12);
    const auto y = readDigits(text.substr(b + 1), 9999);
    // The length checks reject three-digit days or months and years of more than four digits, even
    // with leading zeros; year 0 is also rejected. A third separator leaves a non-digit in the
    // year.
    if (!d || !m || !y || *d < 1 || *m < 1 || *y < 1 || text.substr(0, a).size() > 2 ||
        text.substr(a + 1, b - a - 1).size() > 2 || text.substr(b + 1).size() > 4)
        return std::nullopt;
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int yy = static_cast<int>(*y);
    const bool leap = (yy % 4 == 0 && yy % 100 != 0) || yy % 400 == 0;
    // February's limit of 29 drops to 28 outside leap years: "29.2.1900" gives nothing, while
    // "29.02.2000" is read as a date.
    int limit = monthDays[*m - 1];
    if (*m == 2 && !leap)
        limit = 28;
    if (*d > limit)
        return std::nullopt;
    return CivilDate{yy, static_cast<int>(*m), static_cast<int>(*d)};
}

} // namespace evidor
