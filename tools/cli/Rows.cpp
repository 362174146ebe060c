// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"
#include "platform/Cp1250.h"

namespace evidor {

namespace {

void rowsText(CliRun& run, const PeriodResult& period)
{
    for (std::size_t c = 0; c < kGridTitles.size(); ++c)
        run.out << (c ? "\t" : "") << kGridTitles[c];
    run.out << '\n';
    if (period.rows == 0) {
        run.out << std::string(kGridTitles.size() - 1, '\t') << '\n';
        return;
    }
    std::string line;
    for (std::int32_t r = 1; r <= period.rows; ++r) {
        line.clear();
        const std::int32_t k = recordOfRow(run.log, r);
        for (int c = 0; c < static_cast<int>(kGridTitles.size()); ++c) {
            if (c)
                line += '\t';
            line += gridCell(run.log, k, c, run.rs);
        }
        line += '\n';
        run.out << line;
    }
}

// The record's own figures rather than the grid's rounded texts.
void rowsJson(CliRun& run, const PeriodResult& period)
{
    JsonWriter json(run.out);
    json.beginArray();
    for (std::int32_t r = 1; r <= period.rows; ++r) {
        const std::int32_t k = recordOfRow(run.log, r);
        const TConnectionRecord& rec = run.log.Records[static_cast<std::size_t>(k)];
        auto text = [&](TConnectionRecord::Text f) { return cp1250ToUtf8(run.log.text(rec, f)); };
        json.beginObject().member("row", r).member("record", run.log.recordNumber(k) + 1);
        json.member("date", text(TConnectionRecord::Date)).member("time", text(TConnectionRecord::Time));
        json.member("day", text(TConnectionRecord::Day));
        json.key("duration");
        if (const auto seconds = parseDurationSeconds(run.log.text(rec, TConnectionRecord::Duration), run.rs))
            json.value(*seconds);
        else
            json.null();
        json.member("price", rec.Price).member("impulses", rec.Impulses);
        json.member("received", rec.Received).member("sent", rec.Sent).member("speed", rec.Speed);
        json.member("utilisation", text(TConnectionRecord::Utilisation))
            .member("isp", text(TConnectionRecord::Isp));
        json.endObject();
    }
    json.endArray();
}

int rows(CliRun& run)
{
    const PeriodResult period = periodOf(run);
    if (run.options.json())
        rowsJson(run, period);
    else
        rowsText(run, period);
    return 0;
}

} // namespace

Command rowsCommand()
{
    return {.name = "rows",
            .help = "the period's grid, header row first, one line a row, cells separated by tabs",
            .jsonHelp = "a list of objects, one per connection, in the grid's order: \"row\" (grid row),\n"
                        "\"record\" (line of evidor.log), \"date\", \"time\", \"day\" (texts as logged),\n"
                        "\"duration\" (seconds; null when it does not read as h:mm:ss), \"price\",\n"
                        "\"impulses\", \"received\", \"sent\" (bytes), \"speed\" (bits per second),\n"
                        "\"utilisation\" (percent, the text as logged), \"isp\"",
            .options = {"--format", "--period-start", "--as-of"},
            .check = checkTextOrJson,
            .run = rows};
}

} // namespace evidor
