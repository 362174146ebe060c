// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Utf8.h"
#include "platform/Cp1250.h"
#include "platform/RegText.h"

#include <gtest/gtest.h>

using namespace evidor;

namespace {

struct Case
{
    std::string bytes;
    std::optional<char32_t> cp; ///< nothing: refused
    const char* what;
};

// Every form at the edges of the encoding: the shortest and longest of each length, and the
// malformed neighbours the decoder must refuse.
const Case kCases[] = {
    {std::string(1, '\0'), U'\0', "NUL"},
    {"\x7F", U'\x7F', "last of one byte"},
    {"\xC2\x80", U'\x80', "first of two bytes"},
    {"\xDF\xBF", U'\x7FF', "last of two bytes"},
    {"\xE0\xA0\x80", U'\x800', "first of three bytes"},
    {"\xED\x9F\xBF", U'\xD7FF', "just below the surrogates"},
    {"\xEE\x80\x80", U'\xE000', "just above the surrogates"},
    {"\xEF\xBF\xBF", U'\xFFFF', "last of three bytes"},
    {"\xF0\x90\x80\x80", U'\x10000', "first of four bytes"},
    {"\xF4\x8F\xBF\xBF", U'\x10FFFF', "last code point"},
    {"\xC0\x80", {}, "overlong NUL"},
    {"\xC1\xBF", {}, "overlong 7F"},
    {"\xE0\x9F\xBF", {}, "overlong 7FF"},
    {"\xF0\x8F\xBF\xBF", {}, "overlong FFFF"},
    {"\xED\xA0\x80", {}, "first surrogate"},
    {"\xED\xBF\xBF", {}, "last surrogate"},
    {"\xF4\x90\x80\x80", {}, "above 10FFFF"},
    {"\xF5\x80\x80\x80", {}, "lead byte above F4"},
    {"\xF8\x88\x80\x80\x80", {}, "five bytes"},
    {"\x80", {}, "stray continuation"},
    {"\xC3", {}, "two bytes cut"},
    {"\xE2\x82", {}, "three bytes cut"},
    {"\xF0\x9F\x98", {}, "four bytes cut"},
    {"\xC3\x41", {}, "continuation missing"},
    {"\xFF", {}, "never in UTF-8"},
};

} // namespace

TEST(Utf8Test, DecodesTheShortestFormsOnly)
{
    for (const auto& c : kCases) {
        std::size_t i = 0;
        EXPECT_EQ(decodeUtf8(c.bytes, i), c.cp) << c.what;
        EXPECT_EQ(i, c.cp ? c.bytes.size() : 0u) << c.what;
        EXPECT_EQ(isValidUtf8(c.bytes), c.cp.has_value()) << c.what;
        if (c.cp) {
            std::string encoded;
            appendUtf8(encoded, *c.cp);
            EXPECT_EQ(encoded, c.bytes) << c.what;
        }
    }
}

TEST(Utf8Test, EveryReaderRefusesTheSameBytes)
{
    // The code page and the settings hive decode alike: what one refuses, the other refuses.
    for (const auto& c : kCases) {
        const std::string text = "a" + c.bytes + "b";
        EXPECT_EQ(utf8ToRegString(text).has_value(), c.cp.has_value()) << c.what;
        if (!c.cp) {
            EXPECT_FALSE(utf8ToCp1250(text)) << c.what;
        }
    }
    EXPECT_EQ(utf8ToCp1250(std::string("a\0b", 3)), std::string("a\0b", 3));
}
