#pragma once

#include "platform/LargeBuffer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// Why a whole-file read gave nothing.
enum class ReadFault
{
    Missing,   ///< there is no such file
    NotAFile,  ///< a folder (or a device) of that name
    Unreadable ///< it exists but cannot be opened or read
};

/// The bytes of a whole file, followed by `padding` zero bytes that the reader may scan past its
/// end; or why there are none.
struct WholeFile
{
    std::optional<ReadFault> fault; ///< set when the file could not be read; `bytes` is then empty
    std::string error;              ///< the system's text of the fault
    LargeChars bytes;
    std::size_t size = 0;

    explicit operator bool() const { return !fault; }
    std::string_view view() const { return {bytes.get(), size}; }
};

/// Reads the whole of `path` in one snapshot (a file that grows while it is read gives what it
/// held at the end of the read). A folder of that name is never read: its apparent size is no
/// file's. `padding` zero bytes follow the data.
WholeFile readFileBytes(const std::string& path, std::size_t padding = 0);

/// The whole file, or nothing when it is missing, a folder, or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

} // namespace evidor
