// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The .reg hive parser, and the writer on what it parsed: a hive written and parsed again is
// the same hive.
#include "FuzzCheck.h"
#include "platform/RegText.h"

#include <cstdint>
#include <string_view>

using namespace evidor;

namespace {

bool sameKey(const RegKey& a, const RegKey& b)
{
    if (a.name != b.name || a.values.size() != b.values.size() || a.subkeys.size() != b.subkeys.size())
        return false;
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        const RegValue &x = a.values[i], &y = b.values[i];
        if (x.name != y.name || x.type != y.type || x.data != y.data)
            return false;
    }
    for (std::size_t i = 0; i < a.subkeys.size(); ++i)
        if (!sameKey(a.subkeys[i], b.subkeys[i]))
            return false;
    return true;
}

// Every string value reads as text the settings can use.
void readStrings(const RegKey& key)
{
    for (const RegValue& v : key.values) {
        FUZZ_CHECK(isValidUtf8(v.name));
        FUZZ_CHECK(isValidUtf8(regStringToUtf8(v.data)));
    }
    for (const RegKey& sub : key.subkeys) {
        FUZZ_CHECK(!sub.name.empty() && isValidUtf8(sub.name));
        readStrings(sub);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RegTextError error;
    const auto hive = parseRegText(text, &error);
    if (!hive) {
        FUZZ_CHECK(!error.reason.empty());
        return 0;
    }
    readStrings(*hive);
    const std::string written = writeRegText(*hive);
    RegTextError againError;
    const auto again = parseRegText(written, &againError);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(sameKey(*hive, *again));
    FUZZ_CHECK(writeRegText(*again) == written);
    return 0;
}
