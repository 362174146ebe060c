// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "platform/Texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evidor {

/// One holiday. Texts are UTF-8 in memory and Windows-1250 in the file.
struct TSviatok
{
    std::string datum; ///< "dd.mm.yyyy" as written; kept as text, never checked here
    std::string nazov; ///< at most 49 characters where the editor makes it; may be empty

    /// The entry's line in the editor and in the file: date, three spaces, name.
    std::string displayLine() const { return datum + "   " + nazov; }
    friend bool operator==(const TSviatok&, const TSviatok&) = default;
};

/// The holiday list's path in the program directory.
std::string sviatkyPath(const std::string& programDir);

/// The entries of a holiday file in file order. The date is a line's first word, the name the
/// rest of the line without leading and trailing blanks and control characters. Blank lines are
/// no entries; a last line without a line break is one.
std::vector<TSviatok> parseSviatky(std::string_view bytes);

/// The file bytes of display lines: each line and a line break (CR LF, as the meter writes).
/// Nothing when a line holds a character Windows-1250 cannot hold.
std::optional<std::string> encodeSviatky(const std::vector<std::string>& displayLines);

/// The editor's line of a holiday added on that day: "dd.mm.yyyy" with full stops whatever the
/// regional settings, three spaces, the name exactly as typed.
std::string sviatokDisplayLine(int year, int month, int day, std::string_view nazov);

/// How reading the holiday file went.
enum class SviatkyFile
{
    Read,
    Missing,   ///< there is no such file; OK creates it
    Unreadable ///< it is there but cannot be read; it must not be replaced by what the editor holds
};

/// What reading the holiday file gave, told to no one yet.
struct SviatkyReading
{
    std::vector<TSviatok> entries;
    SviatkyFile state = SviatkyFile::Read;
    /// Why it could not be read, for the user: "Neexistuje subor sviatky.dat" for a missing file,
    /// else what is wrong (a folder of that name, the system's reason). Empty when it was read.
    std::string problem;
};

/// Reads the holiday list without showing anything.
SviatkyReading readSviatky(const std::string& path);

/// Reads the holiday list; a file that cannot be read shows why (readSviatky's `problem`) and
/// gives an empty list. `state`, when given, tells whether it was read, missing or unreadable.
std::vector<TSviatok> NacitajSviatky(const std::string& path, IPrompts& prompts,
                                     SviatkyFile* state = nullptr);

/// Replaces the holiday list with the display lines, whole or not at all. A file that cannot be
/// opened for writing (read-only, or in a folder that takes no file) shows "Neexistuje subor
/// sviatky.dat"; a write that fails later names its cause. Returns whether the file was written.
bool UlozSviatky(const std::string& path, const std::vector<std::string>& displayLines, IPrompts& prompts);

inline constexpr const char* kSviatkyMissing = EVIDOR_TR("Evidor", "Neexistuje subor sviatky.dat");

} // namespace evidor
