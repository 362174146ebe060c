// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/ProgramDir.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace evidor;

// Each case gets a fresh folder holding at most one file, with its name given exactly as shown.
// The expectations say that the log and holiday file names match in any letter case and that any
// name ending in .tfa matches. A bare ".tfa", a name with a further suffix and an unrelated file
// do not match.
TEST(ProgramDirTest, TheMetersFilesMakeAFolderItsOwn)
{
    // One folder's single file (nullptr leaves the folder empty) and whether holdsMeterFiles must
    // answer true for it.
    struct Case
    {
        const char* file; ///< nothing for an empty folder
        bool holds;
    };
    const Case cases[] = {
        {"evidor.log", true},      {"sviatky.dat", true}, {"Slovak Telecom.tfa", true},
        {"STARY.TFA", true},       {"EVIDOR.LOG", true},  {".tfa", false},
        {"evidor.log.bak", false}, {"notes.txt", false},  {nullptr, false},
    };
    for (const Case& c : cases) {
        // A new TempDir per case, so a file written for an earlier case cannot make a later case
        // pass.
        test::TempDir dir;
        if (c.file)
            dir.write(c.file, "x");
        // The streamed file name labels the failing case, because the loop otherwise gives every
        // failure the same location.
        EXPECT_EQ(holdsMeterFiles(dir.path()), c.holds) << (c.file ? c.file : "empty");
    }
    // A path that does not exist and an empty path must both give false, not an error.
    EXPECT_FALSE(holdsMeterFiles("/nonexistent/evidor"));
    EXPECT_FALSE(holdsMeterFiles(""));
}

// The cases pin the precedence of chooseProgramDir. The executable's folder is used only when it
// holds meter files, then the argument, then the remembered folder if it still exists. Otherwise
// the source is Ask with an empty dir.
TEST(ProgramDirTest, TheExecutablesFolderThenTheArgumentThenTheRememberedOne)
{
    // Only meter gets a meter file, so installed stands for an executable folder that does not
    // qualify.
    test::TempDir meter, installed, named, remembered;
    meter.write("evidor.log", "");
    // A path inside remembered that is never created, so it names a folder that does not exist.
    const std::string gone = remembered.file("gone");
    struct Case
    {
        std::string exe;
        std::optional<std::string> argument, remembered;
        ProgramDirSource source;
        std::string dir;
    };
    const Case cases[] = {
        // The meter's own folder wins over anything named, as it always did.
        {meter.path(), named.path(), remembered.path(), ProgramDirSource::Executable, meter.path()},
        {installed.path(), named.path(), remembered.path(), ProgramDirSource::Argument, named.path()},
        // A named folder that does not exist is the caller's to report, never silently replaced.
        {installed.path(), gone, remembered.path(), ProgramDirSource::Argument, gone},
        {installed.path(), std::nullopt, remembered.path(), ProgramDirSource::Remembered, remembered.path()},
        // A remembered folder that is gone is asked for again.
        {installed.path(), std::nullopt, gone, ProgramDirSource::Ask, ""},
        {installed.path(), std::nullopt, std::nullopt, ProgramDirSource::Ask, ""},
        {installed.path(), std::nullopt, std::string(), ProgramDirSource::Ask, ""},
    };
    for (const Case& c : cases) {
        const ProgramDirChoice choice = chooseProgramDir(c.exe, c.argument, c.remembered);
        // c.dir is streamed because it is the value that tells the cases apart in a failure
        // message.
        EXPECT_EQ(choice.source, c.source) << c.dir;
        EXPECT_EQ(choice.dir, c.dir);
    }
}

// An absolute data home gets the fixed subfolder appended, and a trailing slash is not doubled. A
// null, empty or relative data home falls back to .local/share under the home folder.
TEST(ProgramDirTest, TheFirstStartProposesLinkoraInTheDataHome)
{
    EXPECT_EQ(proposedMeterDir("/data", "/home/jana"), "/data/Linkora");
    EXPECT_EQ(proposedMeterDir("/data/", "/home/jana"), "/data/Linkora");
    EXPECT_EQ(proposedMeterDir(nullptr, "/home/jana"), "/home/jana/.local/share/Linkora");
    EXPECT_EQ(proposedMeterDir("", "/home/jana"), "/home/jana/.local/share/Linkora");
    EXPECT_EQ(proposedMeterDir("relative/data", "/home/jana"), "/home/jana/.local/share/Linkora");
}
