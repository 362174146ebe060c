// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The holiday reader, with the dates the computation reads of it, and the writer on what it
// read: the editor shows the entries' display lines and OK writes them back, which must read as
// the same entries.
#include "FuzzCheck.h"
#include "platform/Regional.h"
#include "platform/Utf8.h"
#include "tariff/Sviatky.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace evidor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<TSviatok> entries = parseSviatky(bytes);
    std::vector<std::string> lines;
    for (const TSviatok& e : entries) {
        FUZZ_CHECK(!e.datum.empty());
        FUZZ_CHECK(isValidUtf8(e.datum) && isValidUtf8(e.nazov));
        lines.push_back(e.displayLine());
        // The computation takes the first word for a date: one that reads is a real day.
        if (const auto d = parseDate(e.datum, slovakRegional())) {
            FUZZ_CHECK(d->year >= 1 && d->year <= 9999 && d->month >= 1 && d->month <= 12 && d->day >= 1);
            const std::int64_t days = daysFromCivil(*d);
            FUZZ_CHECK(civilFromDays(days) == *d);
            const int weekday = weekdayNumber(days);
            FUZZ_CHECK(weekday >= 1 && weekday <= 7);
        }
    }
    const auto written = encodeSviatky(lines);
    FUZZ_CHECK(written.has_value());
    FUZZ_CHECK(parseSviatky(*written) == entries);
    return 0;
}
