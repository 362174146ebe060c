// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/LargeBuffer.h"

#include <cstddef>
#include <cstdint>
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

/// What tells one file from another, and its size: the device and the inode on Linux, the
/// volume's serial number and the file index on Windows. A file replaced by another of the same
/// name (renamed over it, restored from a backup) has another identity; one that was appended to
/// or cut keeps its identity and changes its size.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;

    bool sameFile(const FileIdentity& other) const { return device == other.device && index == other.index; }
};

/// The identity of the plain file at `path` (a link is followed), from the file system's records
/// alone, without reading the file; nothing when there is no such file or it is no plain file.
std::optional<FileIdentity> fileIdentity(const std::string& path);

/// The bytes of a whole file, followed by `padding` zero bytes that the reader may scan past its
/// end; or why there are none.
struct WholeFile
{
    std::optional<ReadFault> fault; ///< set when the file could not be read; `bytes` is then empty
    std::string error;              ///< the system's text of the fault
    LargeChars bytes;
    std::size_t size = 0;
    /// Data `bytes` has room for; `capacity + padding` bytes were allocated.
    std::size_t capacity = 0;
    /// The file that was read, with the size it had when it was opened.
    FileIdentity identity;

    explicit operator bool() const { return !fault; }
    std::string_view view() const { return {bytes.get(), size}; }
};

/// Reads the whole of `path` in one snapshot (a file that grows while it is read gives what it
/// held at the end of the read). A folder of that name is never read: its apparent size is no
/// file's. `padding` zero bytes follow the data; `spare` bytes of room beyond it are allocated
/// (not touched), for data appended later.
WholeFile readFileBytes(const std::string& path, std::size_t padding = 0, std::size_t spare = 0);

/// Reads `path` from byte `offset` to its end, from one opening of the file, whose identity it
/// gives (when the file is shorter than `offset`, nothing is read and `identity.size` says so).
/// The same files are refused as by `readFileBytes`.
WholeFile readFileFrom(const std::string& path, std::uint64_t offset, std::size_t padding = 0);

/// The whole file, or nothing when it is missing, a folder, or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

/// Read-only memory holding a file's bytes: a mapping of the file, or bytes read into memory.
/// `readable()` bytes from `data()` may be read: the file's own and, after them, the rest of the
/// mapping's last page or the padding of a read. What lies past `size()` is not the file's.
class FileView
{
public:
    FileView() = default;
    /// Takes over `bytes`, of which `size` are data and `readable` may be read; `allocated`
    /// bytes were allocated (at least `readable`), so data can be appended in place.
    FileView(LargeChars bytes, std::size_t size, std::size_t readable, std::size_t allocated = 0);
    FileView(FileView&& other) noexcept;
    FileView& operator=(FileView&& other) noexcept;
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;
    ~FileView();

    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::size_t readable() const { return m_readable; }
    bool mapped() const { return m_mapLength != 0; }
    std::string_view view() const { return {m_data, m_size}; }

    /// Tells that the bytes [from, to) are not needed for a while: where the file is mapped
    /// (Linux), the whole pages among them leave the process's memory and are read from the
    /// file again if touched. Their contents never change. Threads may call it on disjoint
    /// ranges.
    void dropPages(std::size_t from, std::size_t to) const noexcept;

    /// Appends `more` to bytes read into memory (not to a mapping), keeping at least `padding`
    /// zero bytes readable after the data. The bytes move when the allocation has no room for
    /// them (it then grows by half), so pointers into the view are invalid afterwards; offsets
    /// stay valid.
    void append(std::string_view more, std::size_t padding);

private:
    void release() noexcept;
    friend struct FileViewMaker;

    const char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_readable = 0;
    LargeChars m_bytes;          ///< the bytes read, when not mapped
    std::size_t m_allocated = 0; ///< the bytes allocated, when not mapped
    std::size_t m_mapLength = 0; ///< the mapping's length, when mapped
};

/// A whole file as a FileView, or why there is none.
struct MappedFile
{
    std::optional<ReadFault> fault;
    std::string error;
    FileView bytes;

    explicit operator bool() const { return !fault; }
};

/// The whole of `path` in one snapshot without copying it: mapped read-only, of the size the
/// file had when it was opened (a file that grows meanwhile gives what it held then). Where the
/// file cannot be mapped it is read as `readFileBytes` does, with `padding` zero bytes after it.
/// The same files are refused as by `readFileBytes`. The file is closed on return; the mapping
/// lives as long as the view. `keepsAll`: every byte will be read and kept, so the pages are
/// loaded at once; otherwise they come as they are first read.
MappedFile mapFileBytes(const std::string& path, std::size_t padding = 0, bool keepsAll = true);

} // namespace evidor
