// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the environment asks for, and the filling of translated patterns.
#include "platform/Language.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace evidor;

namespace {

// Checks which language, Slovak or English, languageFromEnvironment picks from locale variables,
// what code languageCode gives each language, and how fillText and tx build the texts shown. Each
// Case pairs a set of variables with the language expected. languageOf feeds that set to the
// function through a lookup callback, so the real process environment is never read. The last test
// installs a process-wide translator and has to remove it again before it ends.
struct Case
{
    std::map<std::string, std::string> env;
    Language expected;
};

// The lookup returns nullptr for a variable absent from the map and an empty C string for one
// present but empty, so both "unset" forms are exercised.
Language languageOf(const std::map<std::string, std::string>& env)
{
    return languageFromEnvironment([&env](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

} // namespace

TEST(LanguageTest, FollowsTheCLibrarysOrderWithSlovakForSlovakAndTheCLocale)
{
    const Case cases[] = {
        {{}, Language::Slovak},
        {{{"LANG", "C"}}, Language::Slovak},
        {{{"LANG", "C.UTF-8"}}, Language::Slovak},
        {{{"LANG", "POSIX"}}, Language::Slovak},
        {{{"LANG", "sk_SK.UTF-8"}}, Language::Slovak},
        {{{"LANG", "sk_SK"}}, Language::Slovak},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}}, Language::English},
        // LC_ALL before LC_MESSAGES before LANG; an empty variable counts as unset.
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "sk_SK.UTF-8"}, {"LANG", "sk_SK.UTF-8"}},
         Language::English},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "sk_SK.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Slovak},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "sk_SK.UTF-8"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Slovak},
        // LANGUAGE comes first, unless the locale is C, where gettext ignores it too.
        {{{"LANGUAGE", "en"}, {"LANG", "sk_SK.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "sk"}, {"LANG", "en_US.UTF-8"}}, Language::Slovak},
        {{{"LANGUAGE", "sk_SK:en"}, {"LC_ALL", "de_DE.UTF-8"}}, Language::Slovak},
        {{{"LANGUAGE", ":en_GB:sk"}, {"LANG", "sk_SK.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, Language::Slovak},
        {{{"LANGUAGE", "en"}}, Language::Slovak},
    };
    // The variables are joined as k=v pairs into the trace, so a failing case names its
    // environment; the first case, with no variables, gives an empty trace.
    for (const Case& c : cases) {
        std::string name;
        for (const auto& [k, v] : c.env)
            name += k + "=" + v + " ";
        SCOPED_TRACE(name);
        EXPECT_EQ(languageOf(c.env), c.expected);
    }
    EXPECT_STREQ(languageCode(Language::Slovak), "sk");
    EXPECT_STREQ(languageCode(Language::English), "en");
}

TEST(TextsTest, FillsNumberedArgumentsInAnyOrderAndLeavesTheRest)
{
    EXPECT_EQ(fillText("Celý rok %1", {"2003"}), "Celý rok 2003");
    // Arguments go by number, not by where they stand in the pattern: %2 takes "May" and %1 takes
    // "05".
    EXPECT_EQ(fillText("Today is %2 %1, %3", {"05", "May", "2003"}), "Today is May 05, 2003");
    // A percent sign that names no argument, and an argument holding "%1", stay as they are.
    EXPECT_EQ(fillText("100 % of %1 and %3", {"%1%2", "x"}), "100 % of %1%2 and %3");
    EXPECT_EQ(fillText("", {"a"}), "");
}

TEST(TextsTest, MarkedTextsStayAsWrittenUntilATranslatorIsSet)
{
    EXPECT_EQ(tx("Evidor", "Celý rok %1"), "Celý rok %1");
    setTextTranslator([](const char* text) { return std::string("[") + text + "]"; });
    // The first argument only selects the context; the translator receives just the second, as the
    // brackets around "Deň" alone show.
    EXPECT_EQ(tx("Evidor", "Deň"), "[Deň]");
    EXPECT_EQ(tx("Dĺžka"), "[Dĺžka]");
    // Passing nullptr removes the translator, so later tests in the same process see texts as
    // written.
    setTextTranslator(nullptr);
    EXPECT_EQ(tx("Deň"), "Deň");
}
