// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"
#include "platform/Texts.h"
#include "stats/TotalsLines.h"

namespace evidor {

namespace {

int totals(CliRun& run)
{
    const CliOptions& o = run.options;
    const PeriodResult period = periodOf(run);
    const PeriodTotals& t = period.totals;
    const auto texts = totalsTexts(o.month, o.year, period.labels, o.billingDay);
    const PeriodBounds bounds = periodBounds(o.month, o.year, o.billingDay);
    const WallClock now = nowOf(o);
    const std::optional<std::int64_t> estimate = periodEstimate(t.Price, bounds, now);
    const std::optional<std::int64_t> over =
        periodHolds(bounds, now) ? amountOverLimit(estimate, t.Price, o.limit) : std::nullopt;
    if (!o.json()) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            run.out << kTotalsTitles[i] << '\t' << texts[i] << '\n';
        // Only the period that holds now has one, so the lines of a past period stay as they were.
        if (estimate)
            run.out << kEstimateTitle << '\t' << estimateText(*estimate, over, o.limit, run.rs) << '\n';
        return 0;
    }
    JsonWriter json(run.out);
    json.beginObject().member("period", texts[LineObdobie]).member("month", o.month).member("year", o.year);
    json.member("connections", period.rows).member("seconds", t.Seconds).member("impulses", t.Impulses);
    json.member("price", t.Price).member("received", t.Received).member("sent", t.Sent);
    // The panel's average: the rows' speeds summed and divided as whole numbers.
    json.member("averageSpeed", period.rows == 0 ? std::int64_t{0} : t.Speed / period.rows);
    json.member("from", periodFromText(bounds)).member("to", periodToText(bounds));
    json.key("estimate");
    estimate ? json.value(*estimate) : json.null();
    json.key("limit");
    o.limit ? json.value(*o.limit) : json.null();
    json.endObject();
    return 0;
}

} // namespace

Command totalsCommand()
{
    return {.name = "totals",
            .help = "the period's totals, one \"label<TAB>text\" line each; for the period that\n"
                    "holds now (past its first hour) also \"Odhad :\", the price the period\n"
                    "will reach at the rate so far, with what goes over the folder's limit",
            .jsonHelp = "an object: \"period\" (the panel's text), \"month\" (0 for the whole year),\n"
                        "\"year\", \"connections\", \"seconds\", \"impulses\", \"price\", \"received\",\n"
                        "\"sent\" (bytes), \"averageSpeed\" (bits per second), \"from\" and \"to\"\n"
                        "(the period's first and last second, \"YYYY-MM-DD HH:MM:SS\"), \"estimate\"\n"
                        "(hundredths of a crown, or null) and \"limit\" (hundredths of a crown, or\n"
                        "null)",
            .options = {"--format", "--period-start", "--as-of"},
            .check = checkTextOrJson,
            .run = totals};
}

} // namespace evidor
