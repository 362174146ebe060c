// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/SviatkyRoka.h"

#include <algorithm>
#include <array>
#include <set>

namespace evidor {

namespace {

// The days off (dni pracovného pokoja) of the Slovak Republic. A change of the law is a change of
// one line's first or last year, or a new line. Names are the law's, with a capital first letter.
//
// 1993: the Czechoslovak zákon č. 93/1951 Zb. as amended by č. 167/1990 Zb. (8 May since 1991),
//   with zákon SNR č. 489/1992 Zb. (29 August); both in force until 31.12.1993
//   (zakonypreludi.sk/zz/1951-93, /zz/1990-167, /zz/1992-489; cs.wikipedia.org "Státní svátky
//   Československa").
// From 1994: zákon NR SR č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a
//   pamätných dňoch, in force from 1.1.1994, §§ 1 and 2, and its amendments:
//   - č. 201/1996 Z. z. (from 11.7.1996): 8 May, Deň víťazstva nad fašizmom, first in 1997;
//   - č. 442/2001 Z. z. (from 5.11.2001): 17 November a state holiday, first in 2001;
//   - § 4a (2018): 30 October 2018, výročie Deklarácie slovenského národa, once;
//   - č. 530/2023 Z. z. (from 1.1.2024): 1 September no longer a day off (ip.gov.sk);
//   - the consolidation act in force from 1.11.2025: 17 November no longer a day off from 2025,
//     8 May and 15 September not days off in 2026 only (teraz.sk 23.9.2025, refresher.sk
//     31.10.2025 and 10.1.2026, topky.sk 4.11.2025).
//   28 October, a state holiday since 2021, has never been a day off under this law.
// The law's full name of 6 January, "Zjavenie Pána (Traja králi a vianočný sviatok pravoslávnych
// kresťanov)", is longer than the 49 characters of a holiday's name; its first part stands.
constexpr int kEaster = 0;
// clang-format off
constexpr std::array kRules = {
    //          first  last  month    day  name
    SviatokRule{1993, 1993,       1,   1, "Nový rok"},
    SviatokRule{1994, 2099,       1,   1, "Deň vzniku Slovenskej republiky"},
    SviatokRule{1994, 2099,       1,   6, "Zjavenie Pána (Traja králi)"},
    SviatokRule{1994, 2099, kEaster,  -2, "Veľký piatok"},
    SviatokRule{1993, 2099, kEaster,   1, "Veľkonočný pondelok"},
    SviatokRule{1993, 2099,       5,   1, "Sviatok práce"},
    SviatokRule{1993, 1993,       5,   8, "Deň oslobodenia od fašizmu"},
    SviatokRule{1997, 2025,       5,   8, "Deň víťazstva nad fašizmom"},
    SviatokRule{2027, 2099,       5,   8, "Deň víťazstva nad fašizmom"},
    SviatokRule{1993, 1993,       7,   5, "Deň slovanských vierozvestcov Cyrila a Metoda"},
    SviatokRule{1994, 2099,       7,   5, "Sviatok svätého Cyrila a svätého Metoda"},
    SviatokRule{1993, 2099,       8,  29, "Výročie Slovenského národného povstania"},
    SviatokRule{1994, 2023,       9,   1, "Deň Ústavy Slovenskej republiky"},
    SviatokRule{1994, 2025,       9,  15, "Sedembolestná Panna Mária"},
    SviatokRule{2027, 2099,       9,  15, "Sedembolestná Panna Mária"},
    SviatokRule{1993, 1993,      10,  28, "Deň vzniku samostatného česko-slovenského štátu"},
    SviatokRule{2018, 2018,      10,  30, "Výročie Deklarácie slovenského národa"},
    SviatokRule{1994, 2099,      11,   1, "Sviatok Všetkých svätých"},
    SviatokRule{2001, 2024,      11,  17, "Deň boja za slobodu a demokraciu"},
    SviatokRule{1993, 2099,      12,  24, "Štedrý deň"},
    SviatokRule{1993, 1993,      12,  25, "1. sviatok vianočný"},
    SviatokRule{1994, 2099,      12,  25, "Prvý sviatok vianočný"},
    SviatokRule{1993, 1993,      12,  26, "2. sviatok vianočný"},
    SviatokRule{1994, 2099,      12,  26, "Druhý sviatok vianočný"},
};
// clang-format on

// The date word of a display line, read as the computation reads the file's dates.
std::optional<CivilDate> lineDate(const std::string& line)
{
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    const auto end = line.find_first_of(" \t", begin);
    return parseDate(std::string_view(line).substr(begin, end == std::string::npos ? end : end - begin),
                     RegionalSettings{});
}

} // namespace

std::span<const SviatokRule> sviatokRules()
{
    return kRules;
}

CivilDate easterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {year, n / 31, n % 31 + 1};
}

std::vector<TSviatok> sviatkyRoka(int year)
{
    std::vector<std::pair<std::int64_t, const char*>> days;
    if (year < kSviatkyFirstYear || year > kSviatkyLastYear)
        return {};
    const std::int64_t easter = daysFromCivil(easterSunday(year));
    for (const SviatokRule& r : kRules) {
        if (year < r.firstYear || year > r.lastYear)
            continue;
        days.emplace_back(r.month == kEaster ? easter + r.day : daysFromCivil({year, r.month, r.day}),
                          r.nazov);
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<TSviatok> out;
    out.reserve(days.size());
    for (const auto& [day, nazov] : days) {
        const CivilDate d = civilFromDays(day);
        const std::string line = sviatokDisplayLine(d.year, d.month, d.day, nazov);
        out.push_back({line.substr(0, 10), nazov});
    }
    return out;
}

std::vector<std::string> chybajuceSviatky(const std::vector<std::string>& displayLines, int year)
{
    std::set<std::int64_t> held;
    for (const std::string& line : displayLines)
        if (const auto d = lineDate(line))
            held.insert(daysFromCivil(*d));
    std::vector<std::string> out;
    for (const TSviatok& s : sviatkyRoka(year)) {
        const auto d = lineDate(s.datum);
        if (d && !held.contains(daysFromCivil(*d)))
            out.push_back(s.displayLine());
    }
    return out;
}

} // namespace evidor
