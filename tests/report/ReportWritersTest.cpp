// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GridFixture.h"
#include "report/CsvWriter.h"
#include "report/HtmlWriter.h"
#include "report/RtfWriter.h"
#include "report/TextEscape.h"
#include "report/XlsWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace evidor;
using test::Grid;

namespace {

const Grid kSlovak = {{"Dátum a čas", "ISP"}, {"Ľubovoľný {ťah}", "a\\b <&> \"q\""}};

std::uint32_t le32(const std::string& s, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

TEST(RtfWriter, EscapesSlovakLettersAndControlCharacters)
{
    struct Case
    {
        const char* text;
        const char* rtf;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"{a}\\", "\\{a\\}\\\\"},
        {"č", "\\'e8"},
        {"Ľ", "\\'bc"},
        {"á", "\\'e1"},
        {"€", "\\'80"},
        {"Ω", "\\u937?"},             // not in the code page: Unicode, "?" for old readers
        {"😀", "\\u-10179?\\u-8704?"}, // beyond the BMP: its two surrogates
        {"a\tb", "a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtfEscape(c.text), c.rtf) << c.text;
}

TEST(RtfWriter, OneTableWithARowPerGridRowAndTheHeaderBold)
{
    const std::string rtf = rtfDocument(test::tableOf(kSlovak));
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1250", 0), 0u);
    auto count = [&](const std::string& word) {
        std::size_t n = 0;
        for (std::size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\\trowd"), 2u);
    EXPECT_EQ(count("\\row\n"), 2u);
    EXPECT_EQ(count("\\cell\n"), 4u);
    EXPECT_EQ(count("\\cellx"), 4u);
    EXPECT_NE(rtf.find("{\\b D\\'e1tum a \\'e8as}\\cell"), std::string::npos);
    EXPECT_NE(rtf.find("\\'bcubovo\\'ben\\'fd \\{\\'9dah\\}\\cell"), std::string::npos);
    for (const char ch : rtf)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "RTF is 7-bit";
}

TEST(RtfWriter, ALongGridGoesIntoTablesOfAFewHundredRows)
{
    constexpr int n = kRtfRowsPerTable;
    const struct
    {
        int rows;
        std::size_t gaps;
    } cases[] = {{n, 0}, {n + 1, 1}, {2 * n + 1, 2}, {3 * n, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        GridTable table;
        table.rows = c.rows;
        table.columns = 2;
        table.cell = [](int r, int col) { return std::to_string(r) + "/" + std::to_string(col); };
        const std::string rtf = rtfDocument(table);
        auto count = [&](const std::string& word) {
            std::size_t found = 0;
            for (std::size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1))
                ++found;
            return found;
        };
        EXPECT_EQ(count("\\row\n"), static_cast<std::size_t>(c.rows)) << "every row, none repeated";
        EXPECT_EQ(count("\\pard\\fs2\\par"), c.gaps);
        // The second table begins with grid row n (the header row is row 0), under its own row
        // definition.
        if (c.gaps > 0) {
            const std::size_t gap = rtf.find("\\pard\\fs2\\par\\fs18\n\\trowd");
            ASSERT_NE(gap, std::string::npos);
            EXPECT_LT(rtf.find(std::to_string(n - 1) + "/1\\cell"), gap);
            EXPECT_GT(rtf.find(std::to_string(n) + "/0\\cell"), gap);
        }
    }
}

TEST(HtmlWriter, FullWidthTableUtf8BoldHeaderOnTheBorderColourNoWrapping)
{
    const std::string html = htmlDocument(test::tableOf(kSlovak));
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<table width=\"100%\""), std::string::npos);
    EXPECT_NE(html.find("<tr><th nowrap bgcolor=\"#D4D0C8\"><b>Dátum a čas</b></th>"), std::string::npos);
    EXPECT_NE(html.find("<td nowrap>Ľubovoľný {ťah}</td><td nowrap>a\\b &lt;&amp;&gt; &quot;q&quot;</td>"),
              std::string::npos);
    EXPECT_NE(html.find("white-space: nowrap"), std::string::npos);
}

TEST(CsvWriter, BomSemicolonsQuotingAndNoFormulas)
{
    const Grid g = {{"a;b", "say \"hi\""}, {"=1+2", "-1,00 Sk"}, {"@x", "1 024,00 kB"}};
    EXPECT_EQ(csvDocument(test::tableOf(g)), "\xEF\xBB\xBF\"a;b\";\"say \"\"hi\"\"\"\r\n"
                                             "'=1+2;-1,00 Sk\r\n"
                                             "'@x;1 024,00 kB\r\n");
}

TEST(XlsWriter, CompoundFileLayout)
{
    const std::string stream(10000, 'x');
    const std::string file = compoundFile(stream);
    EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_EQ(file.size() % 512, 0u);
    // 20 stream sectors, one FAT sector, one directory sector.
    EXPECT_EQ(file.size(), 512u + 22 * 512);
    EXPECT_EQ(le32(file, 0x2C), 1u);  // FAT sectors
    EXPECT_EQ(le32(file, 0x30), 21u); // directory
    EXPECT_EQ(le32(file, 0x4C), 20u); // DIFAT[0]
    const std::size_t fat = 512 + 20 * 512;
    EXPECT_EQ(le32(file, fat + 0), 1u);
    EXPECT_EQ(le32(file, fat + 19 * 4), 0xFFFFFFFEu);
    EXPECT_EQ(le32(file, fat + 20 * 4), 0xFFFFFFFDu);
    EXPECT_EQ(le32(file, fat + 21 * 4), 0xFFFFFFFEu);
    const std::size_t dir = 512 + 21 * 512;
    EXPECT_EQ(le32(file, dir + 128 + 120), 10240u); // Workbook, padded to whole sectors
    // A short stream is padded to 4096 bytes so it is not read from the mini stream.
    EXPECT_EQ(compoundFile("abc").size(), 512u + 10 * 512);
}

TEST(XlsWriter, LargeFileGetsDifatSectors)
{
    // 120 FAT sectors' worth of stream: more than the header's 109 entries.
    const std::string file = compoundFile(std::string(120u * 128 * 512, '\0'));
    EXPECT_GT(le32(file, 0x2C), 109u);
    EXPECT_EQ(le32(file, 0x48), 1u);
    EXPECT_EQ(file.size() % 512, 0u);
}
