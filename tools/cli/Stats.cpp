// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"

#include "charts/ChartStatistics.h"
#include "platform/StreamPrompts.h"
#include "tariff/BillingCheck.h"

#include <cmath>

namespace evidor {

namespace {

struct RoundingBand
{
    int number;
    std::string times;
    std::int64_t seconds, price;
};

void printText(const ChartStatistics& s, const std::vector<RoundingBand>& bands, std::ostream& out)
{
    for (int h = 0; h < ChartStatistics::kHourSlots; ++h)
        out << h << '\t' << s.hourSlot(h) << '\n';
    for (int w = 1; w <= 7; ++w)
        out << w << '\t' << s.weekdayTime(w) << '\t' << s.weekdayPrice(w) << '\t' << s.weekdayImpulses(w)
            << '\n';
    for (int m = 1; m <= 12; ++m)
        out << m << '\t' << s.monthPrice(m) << '\n';
    for (const RoundingBand& b : bands)
        out << "rounding\t" << b.number << '\t' << b.times << '\t' << b.seconds << '\t' << b.price << '\n';
}

void printJson(const ChartStatistics& s, const std::vector<RoundingBand>& bands, bool rounding,
               std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject().key("hours").beginArray();
    for (int h = 0; h < ChartStatistics::kHourSlots; ++h)
        json.beginObject().member("slot", h).member("seconds", s.hourSlot(h)).endObject();
    json.endArray().key("weekdays").beginArray();
    for (int w = 1; w <= 7; ++w)
        json.beginObject()
            .member("weekday", w)
            .member("seconds", s.weekdayTime(w))
            .member("price", s.weekdayPrice(w))
            .member("impulses", s.weekdayImpulses(w))
            .endObject();
    json.endArray().key("months").beginArray();
    for (int m = 1; m <= 12; ++m)
        json.beginObject().member("month", m).member("price", s.monthPrice(m)).endObject();
    json.endArray();
    if (rounding) {
        json.key("rounding").beginArray();
        for (const RoundingBand& b : bands)
            json.beginObject()
                .member("band", b.number)
                .member("times", b.times)
                .member("seconds", b.seconds)
                .member("price", b.price)
                .endObject();
        json.endArray();
    }
    json.endObject();
}

// The statistics and, per band of the tariff, the paid impulse time that went unused.
bool passWithRounding(CliRun& run, const PeriodResult& period, ChartStatistics& s,
                      std::vector<RoundingBand>& out)
{
    const CliOptions& o = run.options;
    StreamPrompts prompts(run.err);
    const TariffInUseCheck check =
        checkTariffInUse({o.dir, tariffOf(o, run.err), 0, &run.log, period.rows}, run.rs, prompts, false, s);
    for (const RoundingRow& r : check.rounding)
        out.push_back({r.band, r.times, r.loss.seconds, std::llround(r.loss.price)});
    const bool priced = check.priced;
    return priced;
}

int stats(CliRun& run)
{
    const PeriodResult period = periodOf(run);
    ChartStatistics s;
    std::vector<RoundingBand> bands;
    const bool priced =
        run.options.rounding ? passWithRounding(run, period, s, bands) : runPass(run, period, s);
    if (run.options.json())
        printJson(s, bands, run.options.rounding, run.out);
    else
        printText(s, bands, run.out);
    return priced ? 0 : 2;
}

} // namespace

Command statsCommand()
{
    return {.name = "stats",
            .help = "the chart statistics of the period as the charts window gathers them, without\n"
                    "validating, tab-separated:\n"
                    "  25 lines \"slot<TAB>seconds\": connection time per hour of the day, slots 0..24\n"
                    "  (slot h is h:00:00 to h:59:59; slot 24 stays 0)\n"
                    "  7 lines \"weekday<TAB>seconds<TAB>price<TAB>impulses\", weekdays 1..7 with\n"
                    "  1 = Sunday: the time spent on that day, the price and the number of the\n"
                    "  impulses that began on it\n"
                    "  12 lines \"month<TAB>price\", months 1..12: the price of the impulses that began\n"
                    "  in that month (all 0 but the chosen month's unless --month 0)\n"
                    "prices in hundredths of a crown, as the statistics keep them (the charts show\n"
                    "crowns); what the tariff or holiday files lack goes to standard error\n"
                    "with --rounding, one more line per band of the tariff: \"rounding\", the band's\n"
                    "position in the tariff file, its times (\"weekend\" for the weekend band, \"other\"\n"
                    "for values no band of the tariff gave), the seconds of paid impulse time that\n"
                    "went unused (from each connection's end to the end of its last impulse) and\n"
                    "their price in hundredths of a crown, tab-separated",
            .jsonHelp = "an object: \"hours\", a list of 25 objects \"slot\", \"seconds\"; \"weekdays\", a\n"
                        "list of 7 objects \"weekday\" (1 = Sunday), \"seconds\", \"price\", \"impulses\";\n"
                        "\"months\", a list of 12 objects \"month\", \"price\"; with --rounding\n"
                        "\"rounding\", a list of objects \"band\", \"times\", \"seconds\", \"price\"",
            .needs = NeedsLog | NeedsTariff,
            .options = {"--rounding", "--format"},
            .check = checkTextOrJson,
            .run = stats};
}

} // namespace evidor
