// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/BitmapFile.h"

#include "support/Bitmaps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace evidor;
using evidor::test::bitmap;
using evidor::test::put16;
using evidor::test::put32;

TEST(BitmapFileTest, PlainBitmapsOfEveryDepthAreTaken)
{
    for (std::uint16_t bits : {1, 4, 8, 16, 24, 32}) {
        const std::string b = bitmap(5, 3, bits);
        const auto h = checkBitmapHeader(b, b.size());
        ASSERT_TRUE(h) << bits;
        EXPECT_EQ(h->Width, 5);
        EXPECT_EQ(h->Height, 3);
        EXPECT_EQ(h->BitCount, bits);
    }
    const std::string topDown = bitmap(4, -2);
    ASSERT_TRUE(checkBitmapHeader(topDown, topDown.size()));
    EXPECT_EQ(checkBitmapHeader(topDown, topDown.size())->Height, 2);
}

TEST(BitmapFileTest, CraftedHeadersAreRefusedWithoutReadingOn)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::uint64_t size;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, std::string b) { cases.push_back({what, b, b.size()}); };
    std::string b = bitmap(4, 4);
    b[0] = 'X';
    add("signature", b);
    add("too short", bitmap(4, 4).substr(0, 20));
    b = bitmap(4, 4);
    put32(b, 14, 41);
    add("header size", b);
    add("width 0", bitmap(0, 4));
    add("height 0", bitmap(4, 0));
    add("negative width", bitmap(-4, 4));
    add("depth 7", bitmap(4, 4, 7));
    add("RLE8 on 24 bits", bitmap(4, 4, 24, 1));
    add("compression 9", bitmap(4, 4, 24, 9));
    b = bitmap(4, 4);
    put16(b, 26, 2);
    add("planes", b);
    b = bitmap(4, 4);
    put32(b, 10, 1'000'000);
    add("pixels past the end", b);
    b = bitmap(4, 4);
    put32(b, 10, 20);
    add("pixels inside the header", b);
    // Huge pictures: the header alone claims gigabytes, in a file of a few bytes.
    add("huge", bitmap(60000, 60000));
    add("int32 min height", bitmap(10, INT32_MIN));
    add("just over the limit", bitmap(8193, 4096, 1));
    // Truncated: the rows the header claims are not all in the file.
    const std::string whole = bitmap(100, 100);
    cases.push_back({"truncated by one byte", whole.substr(0, whole.size() - 1), whole.size() - 1});
    cases.push_back({"truncated to the headers", whole.substr(0, 54), 54});
    for (const Case& c : cases)
        EXPECT_FALSE(checkBitmapHeader(c.bytes, c.size)) << c.what;
    // Compressed rows cannot be counted before reading; the reader stops at the file's end.
    const std::string rle = bitmap(100, 100, 8, 1).substr(0, 14 + 40 + 1024);
    EXPECT_TRUE(checkBitmapHeader(rle, rle.size()));
}

TEST(BitmapFileTest, FilesThatCannotBeOpenedAreToldApartFromInvalidOnes)
{
    test::TempDir dir;
    dir.write("sky.bmp", bitmap(3, 2));
    dir.write("text.bmp", "not a bitmap at all");
    std::filesystem::create_directory(dir.file("folder.bmp"));

    EXPECT_FALSE(checkBitmapFile(dir.file("sky.bmp")).fault);
    EXPECT_EQ(checkBitmapFile(dir.file("sky.bmp")).header.Width, 3);
    EXPECT_EQ(checkBitmapFile(dir.file("missing.bmp")).fault, BitmapFault::CannotOpen);
    EXPECT_EQ(checkBitmapFile(dir.file("folder.bmp")).fault, BitmapFault::CannotOpen);
    EXPECT_EQ(checkBitmapFile("").fault, BitmapFault::CannotOpen);
    EXPECT_EQ(checkBitmapFile(dir.file("text.bmp")).fault, BitmapFault::NotValid);

    EXPECT_EQ(bitmapFaultMessage(BitmapFault::CannotOpen, "/a/sky.bmp"), "Cannot open file /a/sky.bmp");
    EXPECT_EQ(bitmapFaultMessage(BitmapFault::NotValid, "/a/sky.bmp"), "Bitmap image is not valid");
}

TEST(BitmapFileTest, AHugeHeaderIsRefusedAtOnce)
{
    test::TempDir dir;
    std::string b = bitmap(30000, 30000);
    dir.write("huge.bmp", b);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(checkBitmapFile(dir.file("huge.bmp")).fault, BitmapFault::NotValid);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}
