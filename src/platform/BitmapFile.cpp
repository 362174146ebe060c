// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/BitmapFile.h"

#include <filesystem>
#include <fstream>

namespace evidor {

namespace {

std::uint32_t u16(std::string_view b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::uint32_t u32(std::string_view b, std::size_t at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

constexpr std::size_t kFileHeader = 14;

} // namespace

std::optional<BitmapHeader> checkBitmapHeader(std::string_view head, std::uint64_t fileSize)
{
    if (head.size() < kFileHeader + 12 || head.substr(0, 2) != "BM")
        return std::nullopt;
    const std::uint32_t dataOffset = u32(head, 10);
    const std::uint32_t infoSize = u32(head, kFileHeader);
    BitmapHeader h;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    if (infoSize == 12) { // the OS/2 core header
        width = u16(head, 18);
        height = static_cast<std::int16_t>(u16(head, 20));
        planes = u16(head, 22);
        h.BitCount = static_cast<std::uint16_t>(u16(head, 24));
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 || infoSize == 108 ||
               infoSize == 124) {
        if (head.size() < kFileHeader + 40)
            return std::nullopt;
        width = static_cast<std::int32_t>(u32(head, 18));
        height = static_cast<std::int32_t>(u32(head, 22));
        planes = u16(head, 26);
        h.BitCount = static_cast<std::uint16_t>(u16(head, 28));
        h.Compression = u32(head, 30);
    } else {
        return std::nullopt;
    }
    if (height < 0) // rows stored from the top
        height = -height;
    if (planes != 1 || width <= 0 || height <= 0 || height > INT32_MAX)
        return std::nullopt;
    switch (h.BitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    const bool fits = h.Compression == 0 || (h.Compression == 1 && h.BitCount == 8) ||
                      (h.Compression == 2 && h.BitCount == 4) ||
                      (h.Compression == 3 && (h.BitCount == 16 || h.BitCount == 32));
    if (!fits)
        return std::nullopt;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxBitmapPixels)
        return std::nullopt;
    if (dataOffset < kFileHeader + infoSize || dataOffset > fileSize)
        return std::nullopt;
    if (h.Compression == 0 || h.Compression == 3) {
        // Rows are padded to four bytes; a file cut short of its rows is not read.
        const std::uint64_t stride = (static_cast<std::uint64_t>(width) * h.BitCount + 31) / 32 * 4;
        if (stride * static_cast<std::uint64_t>(height) > fileSize - dataOffset)
            return std::nullopt;
    }
    h.Width = static_cast<std::int32_t>(width);
    h.Height = static_cast<std::int32_t>(height);
    return h;
}

BitmapCheck checkBitmapFile(const std::string& path)
{
    BitmapCheck check;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    std::ifstream in;
    if (!ec && std::filesystem::is_regular_file(status))
        in.open(path, std::ios::binary);
    if (!in) {
        check.fault = BitmapFault::CannotOpen;
        return check;
    }
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    std::string head(138, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (ec) {
        check.fault = BitmapFault::CannotOpen;
        return check;
    }
    if (const auto h = checkBitmapHeader(head, size))
        check.header = *h;
    else
        check.fault = BitmapFault::NotValid;
    return check;
}

std::string bitmapFaultMessage(BitmapFault fault, std::string_view path)
{
    if (fault == BitmapFault::CannotOpen)
        return "Cannot open file " + std::string(path);
    return "Bitmap image is not valid";
}

} // namespace evidor
