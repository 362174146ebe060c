// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evidor {

/// A path as the program holds every path (UTF-8) for std::filesystem, which on Windows would
/// read a plain string in the ANSI code page.
std::filesystem::path pathFromUtf8(std::string_view utf8);

/// A std::filesystem path as UTF-8.
std::string utf8FromPath(const std::filesystem::path& path);

/// `path` with the system's separators: on Windows every "/" becomes "\\", as programs that
/// read a stored path (the meter's autostart entry) expect; elsewhere unchanged.
std::string withNativeSeparators(std::string path);

/// One name in a folder, as ZoznamTarif lists them.
struct FolderEntry
{
    std::string name;            ///< UTF-8
    bool regularFile = false;    ///< a plain file, following a link
    bool hiddenOrSystem = false; ///< Windows' hidden or system attribute; a leading dot elsewhere
};

/// The names in `dir` ("." and ".." left out); empty when it cannot be read.
std::vector<FolderEntry> listFolder(const std::string& dir);

/// The command line's arguments as UTF-8, the program's name first. Windows passes `argv` in the
/// ANSI code page, which cannot hold every name; the wide command line can.
std::vector<std::string> utf8Arguments(int argc, char** argv);

#ifdef _WIN32
/// UTF-8 as UTF-16 for the wide Windows calls; nothing when the text is not strict UTF-8 or
/// holds a NUL, which no Windows name can.
std::optional<std::wstring> wideFromUtf8(std::string_view utf8);

/// UTF-16 from a Windows call as UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string utf8FromWide(std::wstring_view wide);
#endif

} // namespace evidor
