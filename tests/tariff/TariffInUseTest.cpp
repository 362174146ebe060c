// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/TariffInUse.h"

#include "platform/OwnSettings.h"
#include "support/FlatTariff.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace evidor;

TEST(TariffInUseTest, TheMetersSettingThenTheUsersChoiceThenNone)
{
    const std::vector<std::string> folder = {"Slovak Telecom.tfa", "Voľný.tfa", "volny.tfa"};
    struct Case
    {
        const char* meter;
        std::optional<std::string> choice;
        TariffInUse expected;
    };
    const Case cases[] = {
        {"Slovak Telecom.tfa", "Voľný.tfa", {"Slovak Telecom.tfa", TariffSource::Meter}},
        // Letter case ignored as Windows compares names, the folder's spelling given back.
        {"SLOVAK TELECOM.TFA", std::nullopt, {"Slovak Telecom.tfa", TariffSource::Meter}},
        {"VOĽNÝ.TFA", std::nullopt, {"Voľný.tfa", TariffSource::Meter}},
        // An exact spelling wins where names differ in letter case only.
        {"volny.tfa", std::nullopt, {"volny.tfa", TariffSource::Meter}},
        // The meter's setting names no file of the folder: the choice stands in.
        {"", "voľný.tfa", {"Voľný.tfa", TariffSource::Choice}},
        {"Zmazaná.tfa", "Slovak Telecom.tfa", {"Slovak Telecom.tfa", TariffSource::Choice}},
        {"", "Zmazaná.tfa", {}},
        {"", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.meter) + " / " + c.choice.value_or("-"));
        const TariffInUse got = chooseTariffInUse(folder, c.meter, c.choice);
        EXPECT_EQ(got.name, c.expected.name);
        EXPECT_EQ(got.source, c.expected.source);
    }
    EXPECT_EQ(chooseTariffInUse({}, "Slovak Telecom.tfa", "Slovak Telecom.tfa").source, TariffSource::None);
}

TEST(TariffInUseTest, OnlyATariffFileOfTheFolderIsRemembered)
{
    test::TempDir dir, config;
    test::writeTariff(dir, test::flatTariff(), "Volny Internet.tfa");
    const std::string ini = config.file("Evidor/evidor.ini");

    const auto refused = rememberTariffChoice(ini, dir.path(), "Iny.tfa");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, "Iny.tfa nie je súbor tarify v priečinku " + dir.path() + ".");
    EXPECT_EQ(tariffChoice(ini, dir.path()), std::nullopt);

    EXPECT_EQ(rememberTariffChoice(ini, dir.path(), "volny internet.TFA"), std::nullopt);
    EXPECT_EQ(tariffChoice(ini, dir.path()), "Volny Internet.tfa");
    // Never the meter's hive: only Evidor's own file was written.
    EXPECT_FALSE(std::filesystem::exists(config.file("Linkora")));
}
