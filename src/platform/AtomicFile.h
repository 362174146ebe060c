// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WholeFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// Why a file could not be replaced. Callers decide by the kind; the text is for the user.
enum class WriteFault
{
    FolderRefused,     ///< the folder does not take the temporary file (missing, no permission)
    TargetNotWritable, ///< the file is read-only: it cannot be opened for writing
    NameTooLong,       ///< the file's name (or its temporary's) is longer than the system allows
    WriteFailed        ///< writing, flushing or renaming failed (disk full, a folder in its place)
};

struct WriteError
{
    WriteFault kind;
    std::string text;
};

/// Replaces (or creates) `path` with `bytes`: written to a temporary file in the same folder,
/// flushed to disk and renamed over the old one, so a failed or interrupted write leaves the
/// old file as it was. A read-only target is refused as a file that cannot be opened for
/// writing would be, whoever runs the program (a rename needs only the folder's permission).
/// A replaced file keeps its permissions. Returns the error on failure, nothing on success.
std::optional<WriteError> writeFileAtomically(const std::string& path, std::string_view bytes);

/// Whether writeFileAtomically can write a file named `name` (no folder part) in `dir`: the name
/// and the name of the temporary file written beside it fit what the system allows there (a file
/// name's length, and on Windows a whole path's).
bool fileNameFits(const std::string& dir, std::string_view name);

/// Why a write failed, in Slovak, for a message that names the file: the kind of the fault and
/// the system's own detail.
std::string writeFaultReason(const WriteError& error);

/// Joins the program directory and a file name with the platform's separator.
std::string joinPath(const std::string& dir, const std::string& name);

} // namespace evidor
