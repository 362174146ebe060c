// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/ProgramDir.h"

#include "platform/NativePath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace evidor {

namespace {

bool isDirectory(const std::string& dir)
{
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_directory(pathFromUtf8(dir), ec);
}

bool lowerEquals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool holdsMeterFiles(const std::string& dir)
{
    if (!isDirectory(dir))
        return false;
    std::error_code ec;
    // An unreadable folder holds nothing we could read either.
    for (std::filesystem::directory_iterator it(pathFromUtf8(dir), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = utf8FromPath(it->path().filename());
        if (lowerEquals(name, "evidor.log") || lowerEquals(name, "sviatky.dat") ||
            (name.size() > 4 && lowerEquals(std::string_view(name).substr(name.size() - 4), ".tfa")))
            return true;
    }
    return false;
}

ProgramDirChoice chooseProgramDir(const std::string& executableDir,
                                  const std::optional<std::string>& argument,
                                  const std::optional<std::string>& remembered)
{
    if (holdsMeterFiles(executableDir))
        return {ProgramDirSource::Executable, executableDir};
    if (argument)
        return {ProgramDirSource::Argument, *argument};
    if (remembered && isDirectory(*remembered))
        return {ProgramDirSource::Remembered, *remembered};
    return {};
}

std::string proposedMeterDir(const char* xdgDataHome, const char* home)
{
    std::string base;
    if (xdgDataHome && xdgDataHome[0] == '/')
        base = xdgDataHome;
    else
        base = std::string(home ? home : "") + "/.local/share";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/Linkora";
}

} // namespace evidor
