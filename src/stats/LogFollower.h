// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WholeFile.h"
#include "stats/ConnectionLog.h"

#include <cstdint>
#include <optional>
#include <string>

namespace evidor {

/// What a look at the log found.
enum class LogChange
{
    None,     ///< the file is as it was read
    Appended, ///< bytes were appended and read; the records from `firstNew` on are new
    Reloaded  ///< the log was read again whole (or is gone, and the log is empty)
};

struct LogUpdate
{
    LogChange change = LogChange::None;
    std::int32_t firstNew = 0;
    /// Lines left out: of the appended part, or of the whole log when it was read again.
    std::int64_t skippedCount = 0;
    SkippedLine firstSkipped;
    /// Set when the log could not be read (missing, a folder, unreadable): it is then empty.
    std::optional<ReadFault> fault;
};

/// Follows `evidor.log` while the meter appends to it: the whole log is read once, then only
/// what was appended since. It keeps the file's identity (device and inode, or the volume and
/// file index on Windows) and how far it was read. A file that grew is read from there on; one
/// that shrank, was replaced by another file (a new inode: renamed over it, restored from a
/// backup) or rewritten in place (its last bytes read before differ) is read again whole.
/// Neither Qt nor a timer: the window decides when to look.
class LogFollower
{
public:
    LogFollower() = default;
    /// Follows the log of `programDir`.
    explicit LogFollower(const std::string& programDir);

    const std::string& path() const { return m_path; }
    /// How far the file was read: the bytes `log` holds.
    std::uint64_t offset() const { return m_offset; }

    /// Reads the whole log into `log`, with room to grow.
    LogUpdate load(ConnectionLog& log);
    /// Looks at the file (one `stat`) and reads what changed into `log`: `None` costs no read.
    LogUpdate poll(ConnectionLog& log);

    /// Bytes already held that are read again with the appended ones and compared, so a file
    /// rewritten in place with other contents is not taken for one that grew.
    static constexpr std::size_t kOverlap = 64;

private:
    std::string m_path;
    bool m_present = false;               ///< the log was read (else it is missing or unreadable)
    FileIdentity m_identity;              ///< of the file read, when present
    std::uint64_t m_offset = 0;           ///< bytes read
    std::optional<FileIdentity> m_failed; ///< the file that could not be read, not tried again unchanged
};

/// The text that tells the user what a load or a look at the log left out or could not read,
/// in UTF-8; empty when there is nothing to tell.
std::string logUpdateMessage(const LogUpdate& update);

} // namespace evidor
