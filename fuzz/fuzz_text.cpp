// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1250 and UTF-8 conversions, each held to its inverse.
#include "FuzzCheck.h"
#include "platform/Cp1250.h"
#include "platform/RegText.h"
#include "platform/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace evidor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The meter's bytes as text: always valid UTF-8, and every byte comes back.
    const std::string text = cp1250ToUtf8(bytes);
    FUZZ_CHECK(isValidUtf8(text));
    const auto back = utf8ToCp1250(text);
    FUZZ_CHECK(back.has_value() && *back == bytes);

    // The bytes as UTF-8: decoding code point by code point and encoding again gives them back;
    // a text that does not decode is refused by every converter.
    std::string reencoded;
    bool valid = true;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t before = i;
        const auto cp = decodeUtf8(bytes, i);
        if (!cp) {
            FUZZ_CHECK(i == before);
            valid = false;
            break;
        }
        FUZZ_CHECK(i > before && i - before <= 4);
        appendUtf8(reencoded, *cp);
        FUZZ_CHECK(std::string_view(reencoded).substr(before) == bytes.substr(before, i - before));
    }
    FUZZ_CHECK(isValidUtf8(bytes) == valid);
    const auto cp1250 = utf8ToCp1250(bytes);
    const auto reg = utf8ToRegString(bytes);
    FUZZ_CHECK(reg.has_value() == valid);
    if (!valid) {
        FUZZ_CHECK(!cp1250.has_value());
        return 0;
    }
    if (cp1250)
        FUZZ_CHECK(cp1250ToUtf8(*cp1250) == bytes);
    // Registry strings end at their first NUL.
    FUZZ_CHECK(reg->size() % 2 == 0);
    FUZZ_CHECK(regStringToUtf8(*reg) == bytes.substr(0, bytes.find('\0')));
    // Any registry data reads as valid text.
    FUZZ_CHECK(isValidUtf8(regStringToUtf8(bytes)));
    return 0;
}
