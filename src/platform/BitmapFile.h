// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// What the headers of a Windows bitmap file say about its picture.
struct BitmapHeader
{
    std::int32_t Width = 0;
    std::int32_t Height = 0; ///< rows, whichever way they are stored
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0; ///< 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
};

/// The largest picture taken, in pixels: a background is tiled from its top-left corner, so no
/// meter window needs more, and a header claiming more cannot make the program allocate it.
inline constexpr std::uint64_t kMaxBitmapPixels = 32u * 1024u * 1024u;

/// Checks the file header and the information header at the start of a Windows bitmap file of
/// `fileSize` bytes (`head` is its first bytes, at least 138 of them when the file has them).
/// Nothing when it is not a bitmap this program reads: another signature, an unknown header size,
/// colour depth or compression, a width or height of 0, more than kMaxBitmapPixels pixels, pixel
/// data starting outside the file, or plain rows that the file is too short to hold.
std::optional<BitmapHeader> checkBitmapHeader(std::string_view head, std::uint64_t fileSize);

enum class BitmapFault
{
    CannotOpen, ///< missing, a folder, or not readable
    NotValid    ///< not a bitmap checkBitmapHeader accepts
};

/// Opens `path` and checks its headers, reading no more than them.
struct BitmapCheck
{
    std::optional<BitmapFault> fault;
    BitmapHeader header;
};
BitmapCheck checkBitmapFile(const std::string& path);

/// The messages of the two faults: "Cannot open file <path>", "Bitmap image is not valid".
std::string bitmapFaultMessage(BitmapFault fault, std::string_view path);

} // namespace evidor
