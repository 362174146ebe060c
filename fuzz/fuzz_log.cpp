// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The connection log's parser, held to the plain reading of the format the tests keep.
#include "FuzzCheck.h"
#include "stats/ConnectionLog.h"
#include "support/ReferenceLog.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace evidor;
using T = TConnectionRecord;

// The parse of the whole input is held to the reference reading, and then two other routes to it
// are held to that parse: a split over threads and a parse followed by an append.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ConnectionLog log = ConnectionLog::parse(bytes);

    std::int64_t refSkipped = 0;
    // The reference counts the lines it skips into refSkipped.
    const auto ref = test::referenceParse(bytes, refSkipped);
    FUZZ_CHECK(log.RecordCount == static_cast<std::int32_t>(ref.size()));
    FUZZ_CHECK(log.Records.size() == ref.size());
    FUZZ_CHECK(log.skippedCount == refSkipped);
    for (std::size_t i = 0; i < ref.size(); ++i) {
        const T& r = log.Records[i];
        for (int t = 0; t < T::TextCount; ++t) {
            // Texts are kept as spans of the input bytes, so each must end inside it; for example,
            // offset 10 and length 5 fit a 15-byte input.
            FUZZ_CHECK(r.textOffset[t] + r.textLength[t] <= size);
            FUZZ_CHECK(log.text(r, static_cast<T::Text>(t)) == ref[i].texts[static_cast<std::size_t>(t)]);
        }
        FUZZ_CHECK(r.Price == ref[i].numbers[0]);
        FUZZ_CHECK(r.Impulses == ref[i].numbers[1]);
        FUZZ_CHECK(r.Sent == ref[i].numbers[2]);
        FUZZ_CHECK(r.Received == ref[i].numbers[3]);
        FUZZ_CHECK(r.Speed == ref[i].numbers[4]);
        // Records are numbered in order from 0.
        FUZZ_CHECK(r.RowRecord == static_cast<std::int32_t>(i));
    }
    // Split over threads at line boundaries, the parse gives the same records and messages.
    LogParseOptions split;
    split.threads = 3;
    // Three threads and a minimum of one byte per thread ask for a split even on the short inputs
    // a fuzzer makes.
    split.minBytesPerThread = 1;
    const ConnectionLog threaded = ConnectionLog::parse(bytes, split);
    FUZZ_CHECK(threaded.RecordCount == log.RecordCount);
    FUZZ_CHECK(threaded.skippedCount == log.skippedCount);
    // The first skipped line must carry the same line number and text as in the single parse,
    // wherever the input was cut into parts.
    FUZZ_CHECK(threaded.firstSkipped.lineNumber == log.firstSkipped.lineNumber);
    FUZZ_CHECK(threaded.firstSkipped.text == log.firstSkipped.text);
    for (std::int32_t k = 0; k < log.RecordCount; ++k) {
        const T& a = log.Records[static_cast<std::size_t>(k)];
        const T& b = threaded.Records[static_cast<std::size_t>(k)];
        for (int t = 0; t < T::TextCount; ++t)
            FUZZ_CHECK(a.textOffset[t] == b.textOffset[t] && a.textLength[t] == b.textLength[t]);
        FUZZ_CHECK(a.Price == b.Price && a.Impulses == b.Impulses && a.Sent == b.Sent &&
                   a.Received == b.Received && a.Speed == b.Speed && a.RowRecord == b.RowRecord);
    }
    // Parsed in two parts, the second appended as the meter appends it (cut where the input's
    // first byte says), the log is the one parse of the whole.
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    // The cut runs from 0 to size, so either part may be empty; with a first byte of 7 and 5
    // bytes, 7 % 6 gives a first part of 1 byte.
    ConnectionLog grown = ConnectionLog::parse(bytes.substr(0, cut));
    const AppendResult added = grown.append(std::string_view(bytes).substr(cut));
    // The append reports where its records start and how many it added; for example, 3 records
    // parsed and 2 appended must give 3 + 2 = 5.
    FUZZ_CHECK(added.firstRecord + added.records == grown.RecordCount);
    FUZZ_CHECK(grown.RecordCount == log.RecordCount);
    FUZZ_CHECK(grown.skippedCount == log.skippedCount);
    FUZZ_CHECK(grown.firstSkipped.lineNumber == log.firstSkipped.lineNumber);
    FUZZ_CHECK(grown.firstSkipped.text == log.firstSkipped.text);
    for (std::int32_t k = 0; k < log.RecordCount; ++k) {
        const T& a = log.Records[static_cast<std::size_t>(k)];
        const T& b = grown.Records[static_cast<std::size_t>(k)];
        for (int t = 0; t < T::TextCount; ++t)
            FUZZ_CHECK(a.textOffset[t] == b.textOffset[t] && a.textLength[t] == b.textLength[t]);
        FUZZ_CHECK(a.Price == b.Price && a.Impulses == b.Impulses && a.Sent == b.Sent &&
                   a.Received == b.Received && a.Speed == b.Speed && a.RowRecord == b.RowRecord);
    }
    // What LoadLog then tells the user.
    if (log.skippedCount > 0) {
        // Line numbers count from 1.
        FUZZ_CHECK(log.firstSkipped.lineNumber >= 1);
        // A parse that skipped lines always has a message for the user.
        FUZZ_CHECK(!skippedLinesMessage(log).empty());
    }
    return 0;
}
