// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"
#include "stats/TotalsLines.h"

namespace evidor {

namespace {

int totals(CliRun& run)
{
    const CliOptions& o = run.options;
    const PeriodResult period = periodOf(run);
    const auto texts = totalsTexts(o.month, o.year, period.labels);
    if (!o.json()) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            run.out << kTotalsTitles[i] << '\t' << texts[i] << '\n';
        return 0;
    }
    const PeriodTotals& t = period.totals;
    JsonWriter json(run.out);
    json.beginObject().member("period", texts[LineObdobie]).member("month", o.month).member("year", o.year);
    json.member("connections", period.rows).member("seconds", t.Seconds).member("impulses", t.Impulses);
    json.member("price", t.Price).member("received", t.Received).member("sent", t.Sent);
    // The panel's average: the rows' speeds summed and divided as whole numbers.
    json.member("averageSpeed", period.rows == 0 ? std::int64_t{0} : t.Speed / period.rows);
    json.endObject();
    return 0;
}

} // namespace

Command totalsCommand()
{
    return {.name = "totals",
            .help = "the period's totals, one \"label<TAB>text\" line each",
            .jsonHelp = "an object: \"period\" (the panel's text), \"month\" (0 for the whole year),\n"
                        "\"year\", \"connections\", \"seconds\", \"impulses\", \"price\", \"received\",\n"
                        "\"sent\" (bytes), \"averageSpeed\" (bits per second)",
            .options = {"--format"},
            .check = checkTextOrJson,
            .run = totals};
}

} // namespace evidor
