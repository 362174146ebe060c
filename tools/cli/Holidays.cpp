// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "tariff/SviatkyRoka.h"

#include <algorithm>

namespace evidor {

namespace {

// It reads no file, so the options of the directory and the period would be silently ignored.
void checkOnlyYear(const CliOptions& o)
{
    const auto other =
        std::find_if(o.given.begin(), o.given.end(), [](const std::string& n) { return n != "--year"; });
    if (other != o.given.end())
        throw UsageError{"holidays takes only --year, not '" + *other + "'"};
}

// The year's days off in the holiday file's own bytes, so the output can be appended to it.
int holidays(CliRun& run)
{
    const int year = run.options.year;
    if (year < kSviatkyFirstYear || year > kSviatkyLastYear) {
        run.err << "evidor-cli: the holidays are known for the years " << kSviatkyFirstYear << " to "
                << kSviatkyLastYear << ", not " << year << '\n';
        return 2;
    }
    std::vector<std::string> lines;
    for (const TSviatok& s : sviatkyRoka(year))
        lines.push_back(s.displayLine());
    run.out << *encodeSviatky(lines); // the rules' names are all Windows-1250 texts
    return 0;
}

} // namespace

Command holidaysCommand()
{
    return {.name = "holidays",
            .help = "the Slovak public holidays that are days off in the year given by --year\n"
                    "(1993..2099), in date order, as sviatky.dat holds them: \"dd.mm.yyyy\", three\n"
                    "blanks and the name as the law names it, in Windows-1250 with CR LF line ends,\n"
                    "so the output can be appended to sviatky.dat; reads no file and takes no\n"
                    "other option",
            .needs = 0,
            .check = checkOnlyYear,
            .run = holidays};
}

} // namespace evidor
