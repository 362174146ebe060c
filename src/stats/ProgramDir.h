// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace evidor {

/// Whether `dir` holds what the meter keeps in its own folder: evidor.log, a tariff file (*.tfa,
/// in any letter case) or sviatky.dat.
bool holdsMeterFiles(const std::string& dir);

/// Where the program directory comes from.
enum class ProgramDirSource
{
    Executable, ///< the executable's folder holds the meter's files: the meter's own folder
    Argument,   ///< the folder named on the command line
    Remembered, ///< the folder chosen last time
    Ask,        ///< none of these: the user is asked
};

struct ProgramDirChoice
{
    ProgramDirSource source = ProgramDirSource::Ask;
    std::string dir; ///< empty for Ask
};

/// The program directory: the executable's folder when it holds the meter's files, else the
/// folder named on the command line, else the one remembered when it is still a folder, else
/// none (ask). A named folder is taken even when it does not exist: the caller says so.
ProgramDirChoice chooseProgramDir(const std::string& executableDir,
                                  const std::optional<std::string>& argument,
                                  const std::optional<std::string>& remembered);

/// The folder proposed at the very first start: $XDG_DATA_HOME/Linkora, with XDG_DATA_HOME
/// taken as ~/.local/share when it is unset, empty or not absolute, as freedesktop.org's base
/// directory rules have it.
std::string proposedMeterDir(const char* xdgDataHome, const char* home);

} // namespace evidor
