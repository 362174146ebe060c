// The holiday reader, and the writer on what it read: the editor shows the entries' display
// lines and OK writes them back, which must read as the same entries.
#include "FuzzCheck.h"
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
    }
    const auto written = encodeSviatky(lines);
    FUZZ_CHECK(written.has_value());
    FUZZ_CHECK(parseSviatky(*written) == entries);
    return 0;
}
