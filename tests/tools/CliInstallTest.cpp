// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What installs beside evidor-cli keeps to its table of commands: the manual page names every
// command, option and JSON field of the usage, and the bash completion offers each command and
// exactly the options it takes.
#include "Cli.h"
#include "Command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace evidor;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string usage()
{
    std::ostringstream out, err;
    runCli({"--help"}, out, err);
    return out.str();
}

// The words the completion offers after `words` (the last one being completed), after the shell
// commands `setup`.
std::set<std::string> completions(const std::string& words, const std::string& setup = "")
{
    const std::string script = std::string(EVIDOR_SOURCE_DIR) + "/data/evidor-cli.bash";
    const std::string command = "bash -c '" + setup + "source \"" + script + "\"; COMP_WORDS=(" + words +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _evidor_cli; "
                                "printf \"%s\\n\" \"${COMPREPLY[@]}\"'";
    std::set<std::string> offered;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return offered;
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
        std::string w(line);
        while (!w.empty() && (w.back() == '\n'))
            w.pop_back();
        if (!w.empty())
            offered.insert(w);
    }
    pclose(p);
    return offered;
}

} // namespace

TEST(CliInstallTest, ManualPageNamesEveryCommandOptionAndJsonField)
{
    std::string man = readFile(std::string(EVIDOR_SOURCE_DIR) + "/docs/man/evidor-cli.1");
    ASSERT_FALSE(man.empty());
    man = std::regex_replace(man, std::regex(R"(\\-)"), "-");
    const std::string help = usage();
    // Every entry of the usage: two blanks, then a command or an option.
    const std::regex entry(R"(\n  ([a-z-]+))");
    std::set<std::string> names;
    for (std::sregex_iterator it(help.begin(), help.end(), entry), end; it != end; ++it)
        names.insert((*it)[1]);
    for (const Command& c : cliCommands())
        EXPECT_TRUE(names.count(std::string(c.name))) << c.name;
    EXPECT_TRUE(names.count("--format"));
    for (const std::string& name : names)
        EXPECT_TRUE(man.find(".B " + name) != std::string::npos ||
                    man.find(".BI \"" + name + " ") != std::string::npos ||
                    man.find(".BR " + name) != std::string::npos)
            << name << " is not in the manual page";
    const std::string json = help.substr(help.find("With --format json"));
    const std::regex field(R"re("([A-Za-z]+)")re");
    int fields = 0;
    for (std::sregex_iterator it(json.begin(), json.end(), field), end; it != end; ++it, ++fields)
        EXPECT_NE(man.find("\"" + (*it)[1].str() + "\""), std::string::npos) << (*it)[1];
    EXPECT_GT(fields, 30);
}

TEST(CliInstallTest, BashCompletionOffersTheCommandsAndTheirOptions)
{
    std::set<std::string> commands = {"--help", "--version"};
    for (const Command& c : cliCommands())
        commands.insert(std::string(c.name));
    EXPECT_EQ(completions("evidor-cli \"\""), commands);
    const std::set<std::string> common = {"--dir", "--month", "--year", "--tariff", "--locale", "--help"};
    for (const Command& c : cliCommands()) {
        // A command that reads no log takes only what it needs: holidays the year, tariff the folder.
        std::set<std::string> expected = c.needs                ? common
                                         : c.name == "holidays" ? std::set<std::string>{"--year", "--help"}
                                                                : std::set<std::string>{"--dir", "--help"};
        for (const std::string_view o : c.options)
            expected.insert(std::string(o));
        EXPECT_EQ(completions("evidor-cli " + std::string(c.name) + " --month 5 \"\""), expected) << c.name;
    }
    EXPECT_EQ(completions("evidor-cli compare --format \"\""),
              (std::set<std::string>{"text", "csv", "json"}));
    EXPECT_EQ(completions("evidor-cli rows --format \"\""), (std::set<std::string>{"text", "json"}));
    EXPECT_EQ(completions("evidor-cli export --format \"\""),
              (std::set<std::string>{"doc", "xls", "html", "csv"}));
    EXPECT_EQ(completions("evidor-cli chart --kind \"\""), (std::set<std::string>{"0", "1", "2", "3", "4"}));
}

TEST(CliInstallTest, BashCompletionQuotesTariffNamesAndFollowsFolders)
{
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/evidor-completion-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path root(tmpl);
    fs::create_directories(root / "meter dir" / "sub one");
    fs::create_directories(root / "home" / "m");
    for (const fs::path& f :
         {root / "meter dir" / "Slovak Telecom.tfa", root / "meter dir" / "Volny.TFA",
          root / "meter dir" / "notes.txt", root / "home" / "m" / "Home.tfa", root / "home" / "Top.tfa"})
        std::ofstream(f) << "";
    // compopt works only while bash completes; here it says what it was asked.
    const std::string setup = "cd \"" + root.string() + "\"; HOME=\"" + (root / "home").string() +
                              "\"; compopt() { echo \"compopt $*\"; }; ";
    const struct
    {
        std::string words;
        std::set<std::string> offered;
    } cases[] = {
        {R"(--dir "meter dir" --tariff "")", {"Slovak\\ Telecom.tfa", "Volny.TFA"}},
        {R"(--dir meter\ dir --tariff S)", {"Slovak\\ Telecom.tfa"}},
        {R"(--dir "\"meter dir\"" --tariff "\"Slo")", {"\"Slovak Telecom.tfa\""}},
        {R"(--dir "~/m" --tariff "")", {"Home.tfa"}},
        {R"(--dir "~" --tariff "")", {"Top.tfa"}},
        {R"(--dir "me")", {"compopt -o filenames", "meter dir"}},
        {R"(--dir "meter\ dir/")", {"compopt -o filenames", "meter dir/sub one"}},
        {R"(--out "meter dir/n")", {"compopt -o filenames", "meter dir/notes.txt"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completions("evidor-cli validate " + c.words, setup), c.offered) << c.words;
    fs::remove_all(root);
}

TEST(CliInstallTest, ManualPagesReadTheSameUnderAnyLocale)
{
    for (const char* page : {"evidor.1", "evidor-cli.1"}) {
        const std::string man = readFile(std::string(EVIDOR_SOURCE_DIR) + "/docs/man/" + page);
        ASSERT_FALSE(man.empty()) << page;
        // Letters beyond ASCII as groff escapes, each with a plain letter for an ASCII terminal:
        // raw UTF-8 would be read as Latin-1 under a C or POSIX locale.
        for (const char c : man)
            ASSERT_EQ(static_cast<unsigned char>(c) & 0x80, 0) << page << " holds a byte beyond ASCII";
        const std::regex escape(R"(\\\[u([0-9A-F]{4})\])");
        for (std::sregex_iterator it(man.begin(), man.end(), escape), end; it != end; ++it)
            EXPECT_NE(man.find(".fchar \\[u" + (*it)[1].str() + "] "), std::string::npos)
                << page << ": no fallback for " << (*it)[0];
        // Menu names as the user reads them, without the accelerator's mark.
        EXPECT_FALSE(std::regex_search(man, std::regex(R"(\\\(lq[^\\]*&)"))) << page;
        EXPECT_NE(man.find("LANGUAGE"), std::string::npos)
            << page << " does not say how the language is chosen";
    }
}

TEST(CliInstallTest, TheUsageNamesOnlyTheCommandsThisBuildRuns)
{
    // A build without Qt Gui (Windows) has chart and print in its table but cannot run them.
    const std::string help = usage();
    const std::string commands = help.substr(0, help.find("\nOptions:"));
    for (const Command& c : cliCommands())
        EXPECT_EQ(commands.find("\n  " + std::string(c.name) + " ") != std::string::npos, bool(c.run))
            << c.name;
#ifndef EVIDOR_CLI_CHARTS
    EXPECT_EQ(help.find("--kind"), std::string::npos);
    EXPECT_EQ(help.find("--pdf"), std::string::npos);
#endif
}
