// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Cp1250.h"

#include <gtest/gtest.h>

#include <utility>

#ifdef _WIN32
#include <cstdlib>
#include <windows.h>
#endif

using namespace evidor;

TEST(Cp1250Test, SlovakLettersBothWays)
{
    const std::string cp =
        "\xE1\xE4\xE8\xEF\xE9\xED\xE5\xBE\xF2\xF3\xF4\xE0\x9A\x9D\xFA\xFD\x9E\xC8\xBC\x8A\x8D\x8E";
    const std::string utf = "áäčďéíĺľňóôŕšťúýžČĽŠŤŽ";
    EXPECT_EQ(cp1250ToUtf8(cp), utf);
    EXPECT_EQ(utf8ToCp1250(utf), cp);
}

TEST(Cp1250Test, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(all)), all);
}

TEST(Cp1250Test, RefusesWhatItCannotHold)
{
    EXPECT_FALSE(utf8ToCp1250("日本"));
    EXPECT_FALSE(utf8ToCp1250("\xC3"));     // cut-off UTF-8
    EXPECT_FALSE(utf8ToCp1250("\xFF\xFE")); // not UTF-8 at all
    EXPECT_TRUE(fitsCp1250("Žilina"));
}

TEST(Cp1250Test, HoldsItsTableAndNothingAroundIt)
{
    struct Case
    {
        const char* utf8;
        const char* cp; ///< nullptr: Windows-1250 cannot hold it
    };
    const Case cases[] = {
        {"\x7F", "\x7F"},    // last ASCII
        {"\u20AC", "\x80"},  // the table's first entry, the euro
        {"\u02D9", "\xFF"},  // its last entry, the dot above
        {"\u0081", "\x81"},  // a byte Windows leaves undefined keeps its C1 control
        {"\u0080", nullptr}, // a C1 control the table does not hold
        {"\u00FF", nullptr}, // the Latin-1 letter at the last byte's place
        {"\u20AB", nullptr}, // either side of the euro
        {"\u20AD", nullptr},       {"\u02DA", nullptr}, // after the dot above
        {"\u2122", "\x99"},                             // the highest code point of the table
        {"\u2123", nullptr},                            // just above it
        {"\u017E", "\x9E"},                             // ž
        {"\u017F", nullptr},                            // long s, just after ž
        {"\U0001F600", nullptr},                        // beyond the basic plane
        {"\xEF\xBF\xBF", nullptr},                      // U+FFFF
    };
    for (const auto& c : cases) {
        const auto cp = utf8ToCp1250(c.utf8);
        if (c.cp)
            EXPECT_EQ(cp, std::string(c.cp)) << c.utf8;
        else
            EXPECT_FALSE(cp) << c.utf8;
    }
    // The overlong NUL is not a NUL byte.
    EXPECT_FALSE(utf8ToCp1250("\xC0\x80"));
    EXPECT_FALSE(fitsCp1250("a\xC0\x80"));
}

#ifdef _WIN32
// The meter writes in the system's ANSI code page. The test run is a Slovak Windows
// (Windows-1250); a second run of this test is a Western one (Windows-1252), named by
// EVIDOR_ANSI_CODE_PAGE (tests/platform/CMakeLists.txt).
TEST(Cp1250Test, TheSystemsAnsiCodePageIsTheMetersEncoding)
{
    const char* expected = std::getenv("EVIDOR_ANSI_CODE_PAGE");
    const UINT acp = expected ? static_cast<UINT>(std::atoi(expected)) : 1250;
    ASSERT_EQ(GetACP(), acp);
    struct Case
    {
        const char* bytes;
        const char* utf8;
    };
    const Case cp1250[] = {{"\xE8", "č"}, {"\x8A", "Š"}, {"\xBE", "ľ"}, {"\x80", "€"}};
    const Case cp1252[] = {{"\xE8", "è"}, {"\x8A", "Š"}, {"\xBE", "¾"}, {"\x80", "€"}};
    for (const Case& c : acp == 1250 ? cp1250 : cp1252) {
        EXPECT_EQ(cp1250ToUtf8(c.bytes), c.utf8) << c.bytes;
        EXPECT_EQ(utf8ToCp1250(c.utf8), c.bytes) << c.utf8;
    }
    // A character the code page has no byte for is refused, never written as a look-alike.
    EXPECT_FALSE(utf8ToCp1250(acp == 1250 ? "è" : "č"));
    EXPECT_FALSE(utf8ToCp1250("日本"));
}
#endif

TEST(Cp1250Test, LetterCaseIsIgnoredForEveryLetterOfTheCodePage)
{
    const std::pair<const char*, const char*> same[] = {
        {"VOĽNÝ.TFA", "Voľný.tfa"},
        {"ŠŤASTNÉ ŽÍŤ", "šťastné žíť"},
        {"ÁÄČĎÉĚÍĹĽŇÓÔŔŘŮÚÝ", "áäčďéěíĺľňóôŕřůúý"},
        {"ŁĄŚŹŻŞŢ", "łąśźżşţ"},
        {"a.tfa", "A.TFA"},
        {"", ""},
    };
    for (const auto& [a, b] : same) {
        EXPECT_TRUE(equalIgnoringCaseCp1250(a, b)) << a << " " << b;
        EXPECT_TRUE(equalIgnoringCaseCp1250(b, a)) << a << " " << b;
    }
    const std::pair<const char*, const char*> differ[] = {
        {"VOLNY.TFA", "Voľný.tfa"}, {"×", "÷"},     {"ß", "SS"},
        {"a.tfa", "a.tf"},          {"Жук", "жук"}, {"Жук", "Жуk"},
    };
    for (const auto& [a, b] : differ)
        EXPECT_FALSE(equalIgnoringCaseCp1250(a, b)) << a << " " << b;
    // Outside the code page the names still compare, ASCII letters folded.
    EXPECT_TRUE(equalIgnoringCaseCp1250("Жук.TFA", "Жук.tfa"));
}
