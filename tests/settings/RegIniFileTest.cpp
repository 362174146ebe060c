// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/RegIniFile.h"
#include "ScriptedHive.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "support/TestHive.h"

#include <gtest/gtest.h>

using namespace evidor;

namespace {

// Wires a recording hive file under a ScriptedHive, so a test can read back the prompts shown,
// inspect the ordered writes and make chosen creates or writes fail. Members are built in
// declaration order, so each exists before the member that takes it by reference.
struct Fixture
{
    test::RecordingPrompts prompts;
    test::TestHive file{prompts};
    test::ScriptedHive hive{file};
};

// Runs the callable and returns the ERegistryException text, or "(none)" when nothing is thrown.
// Any other exception type propagates and fails the test.
std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ERegistryException& e) {
        return e.what();
    }
    return "(none)";
}

} // namespace

TEST(RegIniFileTest, ReadsIntegersAndBooleansFromStrings)
{
    const struct
    {
        const char* stored; // nullptr: no value
        std::int32_t asInteger;
        bool asBoolTrueDefault;
        bool asBoolFalseDefault;
    } cases[] = {
        {nullptr, 7, true, false}, {"0", 0, false, false},         {"1", 1, true, true},
        {"5", 5, true, true},      {"-3", -3, true, true},         {"abc", 7, true, false},
        {"", 7, true, false},      {" 1", 7, true, false},         {"1.0", 7, true, false},
        {"+2", 2, true, true},     {"2147483648", 7, true, false},
    };
    // Values are stored as text and read strictly: a leading blank, a decimal point, letters, the
    // empty string and 2147483648 (one past the int32 maximum) all fall back to the default 7,
    // while "+2" and "-3" are read. readBool gives false only for 0, true for any other number
    // read, and its own default for unreadable text.
    for (const auto& c : cases) {
        // A fresh fixture per case keeps one case's stored value from being read by the next.
        Fixture f;
        TRegIniFile ini(f.hive, "Software\\Linkora\\Spy");
        if (c.stored)
            ini.writeString("Vzhlad", "v", c.stored);
        EXPECT_EQ(ini.readInteger("Vzhlad", "v", 7), c.asInteger) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(ini.readBool("Vzhlad", "v", true), c.asBoolTrueDefault) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(ini.readBool("Vzhlad", "v", false), c.asBoolFalseDefault)
            << (c.stored ? c.stored : "(none)");
        // Unreadable text quietly yields the default; no prompt is shown for it.
        EXPECT_TRUE(f.prompts.shown.empty());
    }
}

TEST(RegIniFileTest, ReadsStringsAndRefusesOtherTypes)
{
    Fixture f;
    f.file.load("Windows Registry Editor Version 5.00\r\n"
                "[HKEY_CURRENT_USER\\Software\\Linkora\\Spy\\Vzhlad]\r\n"
                "\"prazdny\"=\"\"\r\n"
                "\"cesta\"=hex(2):43,00,3a,00,5c,00,00,00\r\n"
                "\"lCenaLeft\"=dword:00000035\r\n");
    TRegIniFile ini(f.hive, "Software\\Linkora\\Spy");
    // An empty stored string is a real value, so it comes back as "" and not as the default "x".
    EXPECT_EQ(ini.readString("Vzhlad", "prazdny", "x"), "");
    // An expandable-string value is read as text too, not refused like the DWORD below.
    EXPECT_EQ(ini.readString("Vzhlad", "cesta", "x"), "C:\\");
    EXPECT_EQ(ini.readString("Vzhlad", "nic", "x"), "x");
    // A missing value and a missing section both give the default without throwing.
    EXPECT_EQ(ini.readString("Nic", "prazdny", "x"), "x");
    // readInteger accepts only string data: the DWORD value throws, and the message names the
    // value.
    EXPECT_EQ(messageOf([&] { ini.readInteger("Vzhlad", "lCenaLeft", 1); }),
              "Invalid data type for 'lCenaLeft'");
}

TEST(RegIniFileTest, WritesMakeTheSectionAndUseTheTextEncodings)
{
    Fixture f;
    // A leading backslash on the root path is dropped, so the writes land under
    // "Software\\Linkora\\Spy\\Prenos", and the section key is created on the first write.
    TRegIniFile ini(f.hive, "\\Software\\Linkora\\Spy");
    ini.writeInteger("Prenos", "Zdrzanie", -12);
    ini.writeBool("Prenos", "a", true);
    ini.writeBool("Prenos", "b", false);
    ini.writeString("Prenos", "c", "Čas");
    // Integers are written as decimal text and booleans as "1" and "0". Non-ASCII text is written
    // as given and reads back unchanged.
    EXPECT_EQ(f.hive.writes, (std::vector<std::string>{"Software\\Linkora\\Spy\\Prenos|Zdrzanie=-12",
                                                       "Software\\Linkora\\Spy\\Prenos|a=1",
                                                       "Software\\Linkora\\Spy\\Prenos|b=0",
                                                       "Software\\Linkora\\Spy\\Prenos|c=Čas"}));
    EXPECT_EQ(ini.readString("Prenos", "c", ""), "Čas");
}

TEST(RegIniFileTest, WriteFailuresSayWhat)
{
    Fixture f;
    f.hive.failCreateUnder = "Software\\Linkora\\Spy\\Vzhlad";
    f.hive.failWriteOf = "lCenaTop";
    TRegIniFile ini(f.hive, "Software\\Linkora\\Spy");
    // The failed create reports the full key path it tried. The failed store reports only the
    // value name.
    EXPECT_EQ(messageOf([&] { ini.writeString("Vzhlad", "x", "1"); }),
              "Failed to create key Software\\Linkora\\Spy\\Vzhlad");
    EXPECT_EQ(messageOf([&] { ini.writeInteger("Prenos", "lCenaTop", 1); }),
              "Failed to set data for 'lCenaTop'");
    // Only the named value fails; another value in the same section is stored without throwing.
    EXPECT_EQ(messageOf([&] { ini.writeInteger("Prenos", "lCenaLeft", 1); }), "(none)");
}

TEST(RegIniFileTest, OpensSubkeysWithAndWithoutCreating)
{
    Fixture f;
    TRegIniFile ini(f.hive, "Software\\Linkora");
    // Constructing the object creates its root key.
    EXPECT_TRUE(f.hive.keyExists("Software\\Linkora"));
    // With create false, a missing subkey gives false and leaves the current path where it was.
    EXPECT_FALSE(ini.openKey("Spy", false));
    EXPECT_EQ(ini.currentPath(), "Software\\Linkora");
    // A relative name is joined to the current path; with create true the key is made and becomes
    // current.
    EXPECT_TRUE(ini.openKey("Spy", true));
    EXPECT_EQ(ini.currentPath(), "Software\\Linkora\\Spy");
    EXPECT_TRUE(ini.createKey("Vzhlad"));
    EXPECT_TRUE(f.hive.keyExists("Software\\Linkora\\Spy\\Vzhlad"));
    // A leading backslash resolves the name from the hive root, not from the current key.
    EXPECT_TRUE(ini.openKey("\\Software\\Linkora", false)); // from the root
    EXPECT_EQ(ini.currentPath(), "Software\\Linkora");
}

TEST(RegIniFileTest, ErasesSectionsAndDeletesValues)
{
    Fixture f;
    TRegIniFile ini(f.hive, "Software\\Linkora\\Spy");
    ini.writeString("Vzhlad", "a", "1");
    ini.writeString("Prenos", "b", "2");
    // Deleting a value that is already gone returns false. Removing the last value leaves its
    // section key in place.
    EXPECT_TRUE(ini.deleteValue("Prenos", "b"));
    EXPECT_FALSE(ini.deleteValue("Prenos", "b"));
    EXPECT_TRUE(f.hive.keyExists("Software\\Linkora\\Spy\\Prenos"));
    // eraseSection removes the whole section key. It returns false when the section is already
    // gone or the name is empty, and the root key survives both.
    EXPECT_TRUE(ini.eraseSection("Vzhlad"));
    EXPECT_FALSE(f.hive.keyExists("Software\\Linkora\\Spy\\Vzhlad"));
    EXPECT_FALSE(ini.eraseSection("Vzhlad"));
    EXPECT_FALSE(ini.eraseSection(""));
    EXPECT_TRUE(f.hive.keyExists("Software\\Linkora\\Spy"));
}

TEST(RegIniFileTest, OpensTheSettingsKeyByTheRule)
{
    {
        // On an empty hive both Linkora and Spy are created, and the result points at Spy.
        Fixture f; // nothing there: both keys are made, nothing is said
        const TRegIniFile ini = OpenSettingsKey(f.hive, f.prompts);
        EXPECT_EQ(ini.currentPath(), "Software\\Linkora\\Spy");
        EXPECT_TRUE(f.hive.keyExists("Software\\Linkora\\Spy"));
        EXPECT_TRUE(f.prompts.shown.empty());
    }
    {
        Fixture f; // Spy cannot be made
        f.hive.failCreateUnder = "Software\\Linkora\\Spy";
        TRegIniFile ini = OpenSettingsKey(f.hive, f.prompts);
        // Exactly one error prompt is shown, and no exception escapes OpenSettingsKey.
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Error in Opening Created Key"});
        // Still aimed at Spy: reads give defaults, writes fail there rather than land elsewhere.
        EXPECT_EQ(ini.currentPath(), "Software\\Linkora\\Spy");
        EXPECT_EQ(ini.readString("Vzhlad", "kontrola", "d"), "d");
        EXPECT_EQ(messageOf([&] { ini.writeBool("Vzhlad", "kontrola", true); }),
                  "Failed to create key Software\\Linkora\\Spy\\Vzhlad");
        // The refused creates made no key at all under Linkora, not even Spy itself.
        EXPECT_TRUE(f.hive.subkeyNames("Software\\Linkora").empty());
    }
}
