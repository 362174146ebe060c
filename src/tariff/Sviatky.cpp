// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/Sviatky.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/NativePath.h"
#include "platform/WholeFile.h"

#include <cstdio>
#include <filesystem>

namespace evidor {

namespace {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks and control characters, which the name loses at both ends.
constexpr bool isTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
}

} // namespace

std::string sviatkyPath(const std::string& programDir)
{
    return joinPath(programDir, "sviatky.dat");
}

std::vector<TSviatok> parseSviatky(std::string_view bytes)
{
    std::vector<TSviatok> entries;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        auto lf = bytes.find('\n', pos);
        if (lf == std::string_view::npos)
            lf = bytes.size();
        std::string_view line = bytes.substr(pos, lf - pos);
        pos = lf + 1;

        std::size_t b = 0;
        while (b < line.size() && isBlank(line[b]))
            ++b;
        std::size_t e = line.size();
        while (e > b && isTrimmed(line[e - 1]))
            --e;
        if (b == e)
            continue; // a blank line is no entry
        line = line.substr(b, e - b);
        std::size_t w = 0;
        while (w < line.size() && !isBlank(line[w]))
            ++w;
        std::string_view rest = line.substr(w);
        while (!rest.empty() && isTrimmed(rest.front()))
            rest.remove_prefix(1);
        entries.push_back({cp1250ToUtf8(line.substr(0, w)), cp1250ToUtf8(rest)});
    }
    return entries;
}

std::optional<std::string> encodeSviatky(const std::vector<std::string>& displayLines)
{
    std::string out;
    for (const std::string& line : displayLines) {
        const auto bytes = utf8ToCp1250(line);
        if (!bytes)
            return std::nullopt;
        out += *bytes;
        out += "\r\n";
    }
    return out;
}

std::string sviatokDisplayLine(int year, int month, int day, std::string_view nazov)
{
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
    return TSviatok{date, std::string(nazov)}.displayLine();
}

SviatkyReading readSviatky(const std::string& path)
{
    SviatkyReading r;
    const WholeFile file = readFileBytes(path);
    if (file) {
        r.entries = parseSviatky(file.view());
        return r;
    }
    // Only a name that is not there at all is missing; anything else (a folder, no permission, a
    // link to nothing, a path that cannot be looked at) may be a file worth keeping.
    std::error_code ec;
    const auto native = pathFromUtf8(path);
    const auto type = std::filesystem::symlink_status(native, ec).type();
    r.state = type == std::filesystem::file_type::not_found ? SviatkyFile::Missing : SviatkyFile::Unreadable;
    if (r.state == SviatkyFile::Missing)
        r.problem = tx(kSviatkyMissing);
    else if (std::filesystem::is_directory(native, ec))
        r.problem =
            fillText(tx("Evidor", "Zoznam sviatkov sa nedá prečítať: %1 je priečinok, nie súbor."), {path});
    else if (*file.fault == ReadFault::NotAFile)
        r.problem =
            fillText(tx("Evidor", "Zoznam sviatkov sa nedá prečítať: %1 nie je obyčajný súbor."), {path});
    else
        r.problem =
            fillText(tx("Evidor", "Zoznam sviatkov sa nedá prečítať zo súboru %1: %2."), {path, file.error});
    return r;
}

std::vector<TSviatok> NacitajSviatky(const std::string& path, IPrompts& prompts, SviatkyFile* state)
{
    SviatkyReading r = readSviatky(path);
    if (state)
        *state = r.state;
    if (!r.problem.empty())
        prompts.message(r.problem);
    return std::move(r.entries);
}

bool UlozSviatky(const std::string& path, const std::vector<std::string>& displayLines, IPrompts& prompts)
{
    const auto bytes = encodeSviatky(displayLines);
    if (!bytes) {
        // The editor refuses such characters where they are typed; nothing is half written.
        prompts.message(
            tx("Evidor", "Zoznam sviatkov obsahuje znak, ktorý sa nedá uložiť do súboru sviatky.dat."));
        return false;
    }
    if (const auto error = writeFileAtomically(path, *bytes)) {
        // A file that cannot be opened for writing, read-only ones included, is reported as the
        // meter's own tool did; a write that started and failed says what happened.
        if (error->kind == WriteFault::WriteFailed)
            prompts.message(
                fillText(tx("Evidor", "Zoznam sviatkov sa nepodarilo uložiť do súboru sviatky.dat: %1"),
                         {error->text}));
        else
            prompts.message(tx(kSviatkyMissing));
        return false;
    }
    return true;
}

} // namespace evidor
