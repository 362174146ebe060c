// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"

#include "platform/StreamPrompts.h"
#include "tariff/BillingCheck.h"
#include "tariff/Compare.h"
#include "tariff/Tarifa.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace evidor {

namespace {

// Characters, not bytes, so names with diacritics line up.
std::size_t displayWidth(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string csvCrowns(std::int64_t hundredths)
{
    char buf[32];
    const std::int64_t a = hundredths < 0 ? -hundredths : hundredths;
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                  static_cast<long long>(a / 100), static_cast<long long>(a % 100));
    return buf;
}

// The period under every tariff asked for (by default every tariff file of the directory).
// A tariff that cannot be read has no figures, only "priced": false.
void writeJson(const TariffComparison& c, const std::vector<std::size_t>& cheapest, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject().key("tariffs").beginArray();
    for (std::size_t i = 0; i < c.costs.size(); ++i) {
        const TariffCost& t = c.costs[i];
        json.beginObject().member("tariff", t.tariff).member("priced", t.priced);
        if (t.priced)
            json.member("impulses", t.impulses)
                .member("price", t.price)
                .member("difference", t.price - c.loggedPrice)
                .member("cheapest", std::find(cheapest.begin(), cheapest.end(), i) != cheapest.end())
                .member("unfinished", t.unfinished);
        json.endObject();
    }
    json.endArray().key("logged").beginObject();
    json.member("impulses", c.loggedImpulses).member("price", c.loggedPrice).endObject();
    json.endObject();
}

int compare(CliRun& run)
{
    const CliOptions& o = run.options;
    const RegionalSettings& rs = run.rs;
    std::ostream& out = run.out;
    std::ostream& err = run.err;
    const PeriodResult period = periodOf(run);
    std::vector<std::string> tariffs = o.tariffs;
    if (tariffs.empty())
        tariffs = tariffFilesToCompare(o.dir);
    if (tariffs.empty()) {
        err << "evidor-cli: no tariff files (*.tfa) in " << o.dir << "; name them with --tariff NAME.tfa\n";
        return 2;
    }
    StreamPrompts prompts(err);
    const TariffComparison c = compareTariffs(o.dir, tariffs, run.log, period.rows, rs, prompts);
    const auto cheapest = c.cheapest();
    if (o.json()) {
        writeJson(c, cheapest, out);
        return std::all_of(c.costs.begin(), c.costs.end(), [](const TariffCost& t) { return t.priced; }) ? 0
                                                                                                         : 2;
    }
    const bool csv = o.format && *o.format == "csv";
    std::vector<std::array<std::string, 5>> table;
    table.push_back({"tariff", "impulses", "price", "difference", ""});
    bool allPriced = true;
    for (std::size_t i = 0; i < c.costs.size(); ++i) {
        const TariffCost& t = c.costs[i];
        allPriced = allPriced && t.priced;
        const bool mark = std::find(cheapest.begin(), cheapest.end(), i) != cheapest.end();
        const std::string word = t.unfinished ? "unfinished" : mark ? "cheapest" : "";
        if (!t.priced)
            table.push_back({t.tariff, "", "", "", "cannot be read"});
        else if (csv)
            table.push_back({t.tariff, std::to_string(t.impulses), csvCrowns(t.price),
                             csvCrowns(t.price - c.loggedPrice), word});
        else
            table.push_back({t.tariff, std::to_string(t.impulses), crownsText(t.price, rs),
                             crownsText(t.price - c.loggedPrice, rs, true), word});
    }
    table.push_back({"logged", std::to_string(c.loggedImpulses),
                     csv ? csvCrowns(c.loggedPrice) : crownsText(c.loggedPrice, rs), "", ""});
    if (csv) {
        table.front()[4] = "cheapest";
        for (const auto& row : table)
            out << csvField(row[0]) << ',' << row[1] << ',' << row[2] << ',' << row[3] << ',' << row[4]
                << '\n';
    } else {
        std::array<std::size_t, 5> width{};
        for (const auto& row : table)
            for (std::size_t col = 0; col < row.size(); ++col)
                width[col] = std::max(width[col], displayWidth(row[col]));
        for (const auto& row : table) {
            std::string line = row[0] + std::string(width[0] - displayWidth(row[0]), ' ');
            for (std::size_t col = 1; col < 4; ++col)
                line += "  " + std::string(width[col] - displayWidth(row[col]), ' ') + row[col];
            if (!row[4].empty())
                line += "  " + row[4];
            out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
        }
    }
    return allPriced ? 0 : 2;
}

void checkCompare(const CliOptions& o)
{
    if (o.format && *o.format != "text" && *o.format != "csv" && *o.format != "json")
        throw UsageError{"invalid value '" + *o.format + "' for --format (expected text, csv or json)"};
}

} // namespace

Command compareCommand()
{
    return {.name = "compare",
            .help = "re-rates every connection of the period under each tariff, with the same\n"
                    "holidays, and prints a table: tariff, impulses, price, difference from what the\n"
                    "meter logged for the same connections, and \"cheapest\" beside the cheapest; a tariff\n"
                    "with no working-day band or no price anywhere is \"unfinished\", never the\n"
                    "cheapest; a last line \"logged\" holds the meter's own figures",
            .jsonHelp =
                "an object: \"tariffs\", a list of objects \"tariff\", \"priced\" (false when\n"
                "the tariff or the holidays cannot be read, then nothing more), \"impulses\",\n"
                "\"price\", \"difference\", \"cheapest\", \"unfinished\" (true or false); \"logged\",\n"
                "an object \"impulses\", \"price\"",
            .options = {"--format", "--period-start", "--as-of"},
            .severalTariffs = true,
            .check = checkCompare,
            .run = compare};
}

} // namespace evidor
