// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace evidor::test {

/// Little-endian fields of a bitmap file under construction.
inline void put16(std::string& b, std::size_t at, std::uint32_t v)
{
    // Writes the low byte first. For example, v = 0x1234 stores 0x34 at `at` and 0x12 at `at + 1`;
    // bits above 16 are dropped. The string must already reach `at + 1`, because operator[] does
    // not grow it.
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
inline void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    // The low half goes first, so 0x00100036 becomes bytes 36 00 10 00.
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

/// A plain bitmap with a 40-byte header and all its rows, of the given size and depth.
inline std::string bitmap(std::int32_t width, std::int32_t height, std::uint16_t bits = 24,
                          std::uint32_t compression = 0)
{
    // Only depths of 8 bits or less carry a palette of 2^bits four-byte entries. For example, 8
    // bits gives 1024 bytes and 24 bits gives none.
    const std::uint32_t palette = bits <= 8 ? (1u << bits) * 4 : 0;
    // 14 bytes of file header plus the 40-byte info header; with bits = 8 the pixels start at
    // 1078.
    const std::uint32_t offset = 14 + 40 + palette;
    // Rows are padded to whole 4-byte words, computed in 64 bits. For example, width 3 at 24 bits
    // gives (72 + 31) / 32 * 4 = 12 bytes. A negative width counts as zero.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width < 0 ? 0 : width) * bits + 31) / 32 * 4;
    // A negative height still stands for its absolute number of rows. It is negated in 64 bits so
    // that INT32_MIN does not overflow.
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
    // Pixel bytes are allocated only below 1,000,000 bytes. Larger declared sizes give a file of
    // headers alone, which still states the large size in its header fields.
    std::string b(offset + (stride * rows < 1'000'000 ? stride * rows : 0), '\0');
    b[0] = 'B';
    b[1] = 'M';
    // The size field records the string's real length, not the size the header fields imply.
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, offset);
    put32(b, 14, 40);
    // Width and height are stored as given, so negative values keep their two's-complement bits.
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    put16(b, 26, 1);
    put16(b, 28, bits);
    put32(b, 30, compression);
    return b;
}

/// A 24-bit bitmap of one colour (blue, green, red bytes).
inline std::string solidBitmap(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    // Rows of 3-byte pixels are padded to 4 bytes. For example, width 5 gives (15 + 3) / 4 * 4 =
    // 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string bytes(54 + static_cast<std::size_t>(stride * height), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<std::uint32_t>(width));
    put32(bytes, 22, static_cast<std::uint32_t>(height));
    put16(bytes, 26, 1);
    put16(bytes, 28, 24);
    // Every pixel of every row is written, and the padding bytes stay zero.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + static_cast<std::size_t>(y * stride + x * 3);
            bytes[at] = static_cast<char>(b);
            bytes[at + 1] = static_cast<char>(g);
            bytes[at + 2] = static_cast<char>(r);
        }
    return bytes;
}

} // namespace evidor::test
