#include "platform/BitmapFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace evidor;

namespace {

void put16(std::string& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

/// A plain bitmap with a 40-byte header and all its rows, of the given size and depth.
std::string bitmap(std::int32_t width, std::int32_t height, std::uint16_t bits = 24,
                   std::uint32_t compression = 0)
{
    const std::uint32_t palette = bits <= 8 ? (1u << bits) * 4 : 0;
    const std::uint32_t offset = 14 + 40 + palette;
    const std::uint64_t stride = (static_cast<std::uint64_t>(width < 0 ? 0 : width) * bits + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
    std::string b(offset + (stride * rows < 1'000'000 ? stride * rows : 0), '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    put16(b, 26, 1);
    put16(b, 28, bits);
    put32(b, 30, compression);
    return b;
}

} // namespace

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
