// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace evidor::test {

#ifndef _WIN32
/// A folder of compiled C-library locales (LOCPATH) holding sk_SK.UTF-8 and sk_SK.ISO-8859-2,
/// made once per build with localedef, so tests need no locale installed on the machine.
/// Empty, with a test failure saying why, when localedef cannot make them.
inline std::string slovakLocales()
{
    namespace fs = std::filesystem;
    const fs::path dir = EVIDOR_TEST_LOCALES;
    const char* charsets[] = {"UTF-8", "ISO-8859-2"};
    auto complete = [](const fs::path& d, const char* const(&sets)[2]) {
        std::error_code ec;
        for (const char* set : sets)
            if (!fs::exists(d / ("sk_SK." + std::string(set)) / "LC_NUMERIC", ec))
                return false;
        return true;
    };
    if (complete(dir, charsets))
        return dir.string();
    // Made aside and renamed into place, so tests running at once never see half a folder.
    std::error_code ec;
    fs::create_directories(dir.parent_path(), ec);
    const fs::path aside = dir.string() + "." + std::to_string(::getpid());
    fs::create_directories(aside, ec);
    for (const char* set : charsets) {
        const std::string command = "localedef -i sk_SK -f " + std::string(set) + " '" +
                                    (aside / ("sk_SK." + std::string(set))).string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
    }
    if (!complete(aside, charsets)) {
        fs::remove_all(aside, ec);
        ADD_FAILURE() << "localedef could not compile sk_SK (the Debian package 'locales' is needed)";
        return {};
    }
    fs::rename(aside, dir, ec);
    fs::remove_all(aside, ec);
    return dir.string();
}
#endif

} // namespace evidor::test
