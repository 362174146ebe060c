// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the platform's hive: the .reg file on Linux, the registry on Windows (under Wine
// in the test run), through the same cases.
#include "platform/Hive.h"
#include "support/RecordingPrompts.h"
#include "support/TestHive.h"

#include <gtest/gtest.h>

using namespace evidor;

TEST(HiveTest, KeysAndValuesBehaveAsInTheRegistry)
{
    test::RecordingPrompts prompts;
    test::TestHive hive(prompts);
    const std::string spy = "Software\\Linkora\\Spy";

    // The empty path is the root: it always exists, and deleting it fails further down.
    EXPECT_TRUE(hive.keyExists(""));
    EXPECT_FALSE(hive.keyExists("Software"));
    EXPECT_FALSE(hive.readValue(spy, "kontrola"));
    // writeString does not create the key it writes into.
    EXPECT_FALSE(hive.writeString(spy, "kontrola", "1")); // no such key

    // Leading and trailing backslashes are ignored, and the whole chain of keys is made.
    EXPECT_TRUE(hive.createKey("\\Software\\Linkora\\Spy\\"));
    EXPECT_TRUE(hive.keyExists("software\\LINKORA"));
    EXPECT_TRUE(hive.writeString(spy, "kontrola", "0"));
    // Value names ignore case, so this replaces "kontrola" instead of adding a second value.
    EXPECT_TRUE(hive.writeString(spy, "KONTROLA", "1"));
    const auto v = hive.readValue("SOFTWARE\\linkora\\spy", "Kontrola");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->type, HiveType::String);
    EXPECT_EQ(v->text, "1");
    EXPECT_TRUE(hive.writeString(spy, "prazdny", ""));
    EXPECT_EQ(hive.readValue(spy, "prazdny")->text, "");
    EXPECT_FALSE(hive.readValue(spy, "nic"));

    EXPECT_TRUE(hive.createKey(spy + "\\Vzhlad\\Hlbsie"));
    EXPECT_TRUE(hive.createKey(spy + "\\Prenos"));
    // Names come back sorted, so Prenos precedes Vzhlad even though Vzhlad was made first.
    EXPECT_EQ(hive.subkeyNames(spy), (std::vector<std::string>{"Prenos", "Vzhlad"}));
    // A missing key gives an empty list rather than a failure.
    EXPECT_TRUE(hive.subkeyNames("Software\\Nic").empty());

    // The key is deleted with everything under it, and its name is matched without regard to case.
    EXPECT_TRUE(hive.deleteKey(spy + "\\vzhlad"));
    EXPECT_FALSE(hive.keyExists(spy + "\\Vzhlad\\Hlbsie"));
    EXPECT_FALSE(hive.deleteKey(spy + "\\Vzhlad"));
    EXPECT_FALSE(hive.deleteKey(""));
    EXPECT_TRUE(hive.deleteValue(spy, "kontrola"));
    EXPECT_FALSE(hive.deleteValue(spy, "kontrola"));
    EXPECT_FALSE(hive.deleteValue("Software\\Nic", "x"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(HiveTest, ReadsEveryValueTypeAndKeepsTheOnesItDoesNotWrite)
{
    test::RecordingPrompts prompts;
    test::TestHive hive(prompts);
    // The hive is filled from this .reg text, one value of each type.
    hive.load("Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Linkora]\r\n"
              "\"Text\"=\"Účty č. 2\"\r\n"
              "\"Riadky\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n"
              "\"Cesta\"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00\r\n"
              "\"Data\"=hex:de,ad\r\n"
              "\"Pocet\"=dword:00000007\r\n"
              "\"Zoznam\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
              "\"Velke\"=hex(b):01,00,00,00,00,00,00,00\r\n\r\n");
    const std::string key = "Software\\Linkora";
    struct Case
    {
        const char* name;
        std::uint32_t type;
        const char* text;
    };
    const Case cases[] = {
        {"Text", HiveType::String, "Účty č. 2"},
        {"Riadky", HiveType::String, "a\r\nb"},
        {"Cesta", HiveType::ExpandString, "%TMP%"}, // read as it is stored, not expanded
        {"Data", HiveType::Binary, ""},
        {"Pocet", HiveType::Dword, ""},
        {"Zoznam", HiveType::MultiString, ""},
        {"Velke", HiveType::Qword, ""},
    };
    // The same checks run before and after the changes; `when` labels which run failed.
    auto readsAsStored = [&](const char* when) {
        for (const Case& c : cases) {
            const auto v = hive.readValue(key, c.name);
            ASSERT_TRUE(v) << c.name << " " << when;
            EXPECT_EQ(v->type, c.type) << c.name << " " << when;
            EXPECT_EQ(v->text, c.text) << c.name << " " << when;
        }
    };
    readsAsStored("as loaded");
    // Writing and deleting other values leaves the values of other types as they were.
    EXPECT_TRUE(hive.writeString(key, "Novy", "x"));
    EXPECT_TRUE(hive.deleteValue(key, "Novy"));
    readsAsStored("after changes");
    // A string written over a value of another type becomes a string.
    EXPECT_TRUE(hive.writeString(key, "Pocet", "8"));
    EXPECT_EQ(hive.readValue(key, "Pocet")->type, HiveType::String);
    EXPECT_EQ(hive.readValue(key, "Pocet")->text, "8");
    EXPECT_TRUE(prompts.shown.empty());
}
