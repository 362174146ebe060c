// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileHive.h"
#include "platform/AtomicFile.h"
#include "support/RecordingPrompts.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace evidor;

namespace {

// Collects the plain file names in the folder and sorts them, so tests can compare whole lists no
// matter what order the directory iterator yields.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileHiveTest, AnotherHiveOnTheSameFileSeesEveryChangeAtOnce)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    FileHive hive(dir.file("Linkora/registry.reg"), prompts); // the folder is made on the first change
    const std::string spy = "Software\\Linkora\\Spy";
    // The test expects the parent keys to be made along the way, because the next line writes to
    // the parent key without creating it first.
    EXPECT_TRUE(hive.createKey(spy + "\\Prenos"));
    // An empty text is written so that the other hive has to tell an empty value apart from a
    // missing one.
    EXPECT_TRUE(hive.writeString(spy, "prazdny", ""));

    // Another hive on the same file (another process) sees the same at once.
    FileHive other(hive.filePath(), prompts);
    EXPECT_TRUE(other.keyExists(spy + "\\Prenos"));
    EXPECT_EQ(other.readValue(spy, "prazdny")->text, "");
    // No prompt is expected, since nothing here is broken or set aside.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(FileHiveTest, KeepsValuesOfOtherTypesAndReadsExpandStringsAsText)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    // The exact layout matters to the comparison at the end: CRLF line ends and a blank line after
    // the last key.
    const std::string original = "Windows Registry Editor Version 5.00\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Software]\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Software\\Linkora]\r\n"
                                 "\"Pocet\"=dword:00000007\r\n"
                                 "\"Cesta\"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00\r\n"
                                 "\"Data\"=hex:de,ad\r\n\r\n";
    dir.write("registry.reg", original);
    FileHive hive(dir.file("registry.reg"), prompts);

    const auto dword = hive.readValue("Software\\Linkora", "Pocet");
    ASSERT_TRUE(dword);
    EXPECT_EQ(dword->type, HiveType::Dword);
    // Values of types the hive does not write come back with their type and an empty text.
    EXPECT_EQ(dword->text, "");
    const auto expand = hive.readValue("Software\\Linkora", "Cesta");
    EXPECT_EQ(expand->type, HiveType::ExpandString);
    // The expand string is read as stored, with the variable left unexpanded.
    EXPECT_EQ(expand->text, "%TMP%");

    EXPECT_TRUE(hive.writeString("Software\\Linkora", "Novy", "x"));
    const std::string after = dir.read("registry.reg");
    // The new value joins the last key: the original minus its final CRLF, so it ends in
    // "de,ad\r\n", then "\"Novy\"=\"x\"\r\n", then the blank line again. The dword, hex(2) and hex
    // lines stay byte for byte.
    EXPECT_EQ(after, original.substr(0, original.size() - 2) + "\"Novy\"=\"x\"\r\n\r\n");
}

TEST(FileHiveTest, SetsAsideAFileThatDoesNotParseAndNeverOverwritesIt)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    // The value on the third line has neither quotes nor a type, so parsing fails there; the
    // prompt below reports it as "riadok 3".
    const std::string broken = "Windows Registry Editor Version 5.00\n"
                               "[HKEY_CURRENT_USER\\Software\\Linkora\\Spy\\Vzhlad]\n"
                               "\"lCenaLeft\"=53\n";
    dir.write("registry.reg", broken);
    FileHive hive(dir.file("registry.reg"), prompts);

    // Three reads show one prompt: the first read moves the file aside, and the later reads find
    // no file at all.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(hive.readValue("Software\\Linkora\\Spy\\Vzhlad", "lCenaLeft"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    auto files = filesIn(dir.path());
    ASSERT_EQ(files.size(), 2u); // the lock file and the broken file under its new name
    // Of the two names, the set-aside one is picked by its marker rather than by its position.
    const std::string aside = files[1].find("poskodeny") != std::string::npos ? files[1] : files[0];
    // rfind from position 0 tests for a prefix: the new name keeps the stem, adds "poskodeny-" and
    // a suffix, and keeps the .reg extension.
    EXPECT_EQ(aside.rfind("registry.poskodeny-", 0), 0u) << aside;
    EXPECT_EQ(aside.substr(aside.size() - 4), ".reg");
    EXPECT_EQ(dir.read(aside), broken);
    const std::string& text = prompts.shown[0].text;
    // The prompt names both the broken path with its failing line and the path it was moved to.
    EXPECT_NE(text.find(dir.file("registry.reg") + " je poškodený (riadok 3)"), std::string::npos) << text;
    EXPECT_NE(text.find(dir.file(aside)), std::string::npos) << text;

    // The store goes on empty, and a new file does not touch the old one.
    EXPECT_TRUE(hive.createKey("Software\\Linkora"));
    // The file written after the set-aside parses on its own and leaves the first copy untouched.
    EXPECT_TRUE(parseRegText(dir.read("registry.reg")));
    EXPECT_EQ(dir.read(aside), broken);

    // A second broken file gets a name of its own.
    dir.write("registry.reg", "\x01\x02");
    // The second broken content is also moved aside, under a different name. That leaves three
    // files: the lock and two set-aside copies, with no live file.
    EXPECT_FALSE(hive.keyExists("Software\\Linkora"));
    EXPECT_EQ(prompts.shown.size(), 2u);
    files = filesIn(dir.path());
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(dir.read(aside), broken);
}

TEST(FileHiveTest, AChangeToABrokenFileSetsItAsideFirst)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    dir.write("registry.reg", "nie je to hive");
    FileHive hive(dir.file("registry.reg"), prompts);
    // The change succeeds on an empty store only after the broken file has been moved aside, with
    // one prompt shown.
    EXPECT_TRUE(hive.createKey("Software"));
    EXPECT_EQ(prompts.shown.size(), 1u);
    int asides = 0;
    for (const auto& name : filesIn(dir.path()))
        if (name.find("poskodeny") != std::string::npos) {
            ++asides;
            EXPECT_EQ(dir.read(name), "nie je to hive");
        }
    EXPECT_EQ(asides, 1);
    EXPECT_TRUE(hive.keyExists("Software"));
}

TEST(FileHiveTest, RemovesTemporariesOfWritersThatDied)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    // A leftover named like a writer's temporary is expected to vanish on the next change. The
    // second name has the same prefix but another suffix form and must survive.
    dir.write(".registry.reg.Ab12Cd", "Windows Registry Editor Ver");
    dir.write(".registry.reg.keep-me", "not ours");
    FileHive hive(dir.file("registry.reg"), prompts);
    EXPECT_TRUE(hive.createKey("Software"));
    EXPECT_EQ(filesIn(dir.path()),
              (std::vector<std::string>{".registry.reg.keep-me", "registry.reg", "registry.reg.lock"}));
}

TEST(FileHiveTest, RefusesNamesAndTextsAFileCannotHold)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    FileHive hive(dir.file("registry.reg"), prompts);
    // Names containing a line break are refused, because a .reg line cannot hold them.
    EXPECT_FALSE(hive.createKey("Software\\a\nb"));
    ASSERT_TRUE(hive.createKey("Software"));
    EXPECT_FALSE(hive.writeString("Software", "a\rb", "x"));
    // A lone 0xC3 byte is an incomplete UTF-8 sequence, so the text is refused.
    EXPECT_FALSE(hive.writeString("Software", "a", "\xC3"));
    // Unlike in names, CR LF inside a text is accepted and reads back unchanged.
    EXPECT_TRUE(hive.writeString("Software", "a", "riadok\r\nďalší"));
    EXPECT_EQ(hive.readValue("Software", "a")->text, "riadok\r\nďalší");
}

TEST(FileHiveTest, LivesInTheUsersConfigFolder)
{
    const struct
    {
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {"/x/cfg", "/x/cfg/Linkora/registry.reg"},
        {"/x/cfg/", "/x/cfg/Linkora/registry.reg"},
        {"", "/home/jano/.config/Linkora/registry.reg"},
        {"relativne", "/home/jano/.config/Linkora/registry.reg"},
        {std::nullopt, "/home/jano/.config/Linkora/registry.reg"},
    };
    // HOME is set once for every case and is the fallback whenever XDG_CONFIG_HOME is unset, empty
    // or relative.
    test::ScopedEnv home("HOME", "/home/jano");
    for (const auto& c : cases) {
        // A nullopt case unsets the variable; a trailing slash must not produce a doubled
        // separator in the result.
        test::ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        // On failure, the case is labelled with its value, or "(unset)".
        EXPECT_EQ(userHiveFilePath(), c.expected) << c.xdg.value_or("(unset)");
    }
}

TEST(FileHiveTest, TheUsersHiveIsTheFileInTheConfigFolder)
{
    test::TempDir dir;
    test::RecordingPrompts prompts;
    // With XDG_CONFIG_HOME pointing at the temporary folder, openUserHive uses the subfolder and
    // file name checked by the previous test.
    test::ScopedEnv xdg("XDG_CONFIG_HOME", dir.path());
    const auto hive = openUserHive(prompts);
    ASSERT_TRUE(hive->createKey("Software\\Linkora\\Spy"));
    const auto text = readWholeFile(dir.file("Linkora/registry.reg"));
    ASSERT_TRUE(text);
    // Keys are stored under the HKEY_CURRENT_USER prefix, with CRLF line ends.
    EXPECT_NE(text->find("[HKEY_CURRENT_USER\\Software\\Linkora\\Spy]\r\n"), std::string::npos);
}
