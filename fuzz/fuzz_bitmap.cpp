// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap check of the pictures a user picks (checkBitmapHeader on bytes, and checkBitmapFile
// on the same bytes in a file): whatever it accepts can be drawn without reading past the file.
#include "FuzzCheck.h"
#include "platform/BitmapFile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace evidor;

namespace {

const std::string& scratchFile()
{
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_bitmap." + std::to_string(::getpid()) +
               ".bmp";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The file check reads at most the first 138 bytes; the size is the whole file's.
    const auto h = checkBitmapHeader(bytes.substr(0, 138), size);
    if (h) {
        FUZZ_CHECK(h->Width > 0 && h->Height > 0);
        FUZZ_CHECK(static_cast<std::uint64_t>(h->Width) * static_cast<std::uint64_t>(h->Height) <=
                   kMaxBitmapPixels);
        FUZZ_CHECK(h->BitCount == 1 || h->BitCount == 4 || h->BitCount == 8 || h->BitCount == 16 ||
                   h->BitCount == 24 || h->BitCount == 32);
        FUZZ_CHECK(h->Compression <= 3);
        const std::uint64_t offset = static_cast<unsigned char>(bytes[10]) |
                                     static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[11])) << 8 |
                                     static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[12])) << 16 |
                                     static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[13])) << 24;
        FUZZ_CHECK(offset <= size);
        if (h->Compression == 0 || h->Compression == 3) {
            const std::uint64_t stride = (static_cast<std::uint64_t>(h->Width) * h->BitCount + 31) / 32 * 4;
            FUZZ_CHECK(stride * static_cast<std::uint64_t>(h->Height) <= size - offset);
        }
    }
    // The whole head or only part of it: more bytes never turn a refusal into an acceptance of
    // something else.
    if (size >= 138)
        FUZZ_CHECK(checkBitmapHeader(bytes, size).has_value() == h.has_value());

    // The same bytes as a file the user picked.
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return 0;
    }
    const BitmapCheck file = checkBitmapFile(scratchFile());
    FUZZ_CHECK(file.fault.has_value() != h.has_value());
    if (h) {
        FUZZ_CHECK(file.header.Width == h->Width && file.header.Height == h->Height);
        FUZZ_CHECK(file.header.BitCount == h->BitCount && file.header.Compression == h->Compression);
    } else {
        FUZZ_CHECK(*file.fault == BitmapFault::NotValid);
    }
    return 0;
}
