// The connection log's parser, held to the plain reading of the format the tests keep.
#include "FuzzCheck.h"
#include "stats/ConnectionLog.h"
#include "support/ReferenceLog.h"

#include <cstdint>
#include <string>

using namespace evidor;
using T = TConnectionRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ConnectionLog log = ConnectionLog::parse(bytes);

    std::int64_t refSkipped = 0;
    const auto ref = test::referenceParse(bytes, refSkipped);
    FUZZ_CHECK(log.RecordCount == static_cast<std::int32_t>(ref.size()));
    FUZZ_CHECK(log.Records.size() == ref.size());
    FUZZ_CHECK(log.skippedCount == refSkipped);
    for (std::size_t i = 0; i < ref.size(); ++i) {
        const T& r = log.Records[i];
        for (int t = 0; t < T::TextCount; ++t) {
            FUZZ_CHECK(r.textOffset[t] + r.textLength[t] <= size);
            FUZZ_CHECK(log.text(r, static_cast<T::Text>(t)) == ref[i].texts[static_cast<std::size_t>(t)]);
        }
        FUZZ_CHECK(r.Price == ref[i].numbers[0]);
        FUZZ_CHECK(r.Impulses == ref[i].numbers[1]);
        FUZZ_CHECK(r.Sent == ref[i].numbers[2]);
        FUZZ_CHECK(r.Received == ref[i].numbers[3]);
        FUZZ_CHECK(r.Speed == ref[i].numbers[4]);
        FUZZ_CHECK(r.RowRecord == static_cast<std::int32_t>(i));
    }
    // What LoadLog then tells the user.
    if (log.skippedCount > 0) {
        FUZZ_CHECK(log.firstSkipped.lineNumber >= 1);
        FUZZ_CHECK(!skippedLinesMessage(log).empty());
    }
    return 0;
}
