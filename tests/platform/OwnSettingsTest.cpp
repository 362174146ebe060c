// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/OwnSettings.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace evidor;

// Checks that OwnSettings keeps the remembered program folder and values stored per folder in an
// ini file, and that ownSettingsPath places that file under the user's configuration folder. Each
// test works in its own TempDir. It sets values, writes them, and reads them back through a fresh
// read. One test starts from a file in the Qt settings format that holds keys and a section this
// code never sets, and it checks that those survive a write.
TEST(OwnSettingsTest, KeepsTheFolderAndTheValuesOfEachMeterFolder)
{
    test::TempDir config;
    const std::string path = config.file("Evidor/evidor.ini");
    OwnSettings own = OwnSettings::read(path);
    // A file that does not exist yet reads as empty settings, not as an error.
    EXPECT_EQ(own.programDir(), std::nullopt);
    own.setProgramDir("/home/jana/Linkora, stará");
    own.setFolderValue("/home/jana/Linkora", "tariff", "Slovak Telecom.tfa");
    own.setFolderValue("/mnt/zaloha/", "tariff", "Volny \"Internet\".tfa");
    ASSERT_EQ(own.write(path), std::nullopt); // the folder Evidor/ is made

    const OwnSettings back = OwnSettings::read(path);
    EXPECT_EQ(back.programDir(), "/home/jana/Linkora, stará");
    // Folders compare as normalised paths.
    EXPECT_EQ(back.folderValue("/home/jana/./Linkora/", "tariff"), "Slovak Telecom.tfa");
    EXPECT_EQ(back.folderValue("/mnt/zaloha", "tariff"), "Volny \"Internet\".tfa");
    EXPECT_EQ(back.folderValue("/mnt", "tariff"), std::nullopt);
    EXPECT_EQ(back.folderValue("/home/jana/Linkora", "limit"), std::nullopt);
}

TEST(OwnSettingsTest, ReadsWhatTheEarlierVersionWroteAndKeepsWhatItDoesNotKnow)
{
    test::TempDir config;
    // As the Qt settings format wrote the remembered folder; a later version's key and section.
    config.write("evidor.ini", "[General]\r\nprogramDir=\"/home/jana/a,b\"\r\nlater=1\r\n\r\n"
                               "[Later]\r\nx=\\x010d\r\n");
    OwnSettings own = OwnSettings::read(config.file("evidor.ini"));
    EXPECT_EQ(own.programDir(), "/home/jana/a,b");
    own.setFolderValue("/d", "tariff", "t.tfa");
    // Setting an empty value removes the key, so it reads back as nullopt rather than as an empty
    // string.
    own.setFolderValue("/d", "tariff", "");
    EXPECT_EQ(own.folderValue("/d", "tariff"), std::nullopt);
    ASSERT_EQ(own.write(config.file("evidor.ini")), std::nullopt);
    const std::string text = config.read("evidor.ini");
    // The written file ends its lines with a plain \n, although the file it was read from used
    // \r\n.
    EXPECT_NE(text.find("later=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Later]\nx=č\n"), std::string::npos) << text;
}

TEST(OwnSettingsTest, ANonFileIsAnErrorNotEmptySettings)
{
    test::TempDir config;
    // A folder standing at the settings path makes read report a failure through the error
    // out-parameter.
    std::filesystem::create_directories(config.file("evidor.ini"));
    std::string error;
    OwnSettings::read(config.file("evidor.ini"), &error);
    EXPECT_FALSE(error.empty());
}

#ifndef _WIN32
TEST(OwnSettingsTest, LivesBesideTheMetersHiveInTheUsersConfigurationFolder)
{
    {
        test::ScopedEnv xdg("XDG_CONFIG_HOME", "/x/config");
        EXPECT_EQ(ownSettingsPath(), "/x/config/Evidor/evidor.ini");
    }
    // A relative XDG_CONFIG_HOME is ignored and HOME/.config is used instead.
    test::ScopedEnv xdg("XDG_CONFIG_HOME", "relative");
    test::ScopedEnv home("HOME", "/home/jana");
    EXPECT_EQ(ownSettingsPath(), "/home/jana/.config/Evidor/evidor.ini");
}
#endif
