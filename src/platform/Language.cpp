// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace evidor {

namespace {

// The language part of a locale or LANGUAGE entry: "sk_SK.UTF-8@euro" -> "sk".
std::string_view languagePart(std::string_view name)
{
    const std::size_t end = name.find_first_of("_.@-");
    return end == std::string_view::npos ? name : name.substr(0, end);
}

bool isCLocale(std::string_view name)
{
    const std::string_view lang = languagePart(name);
    return name.empty() || lang == "C" || lang == "POSIX";
}

Language ofName(std::string_view name)
{
    return languagePart(name) == "sk" ? Language::Slovak : Language::English;
}

} // namespace

Language languageFromEnvironment(const EnvironmentReader& env)
{
    auto value = [&env](const char* name) -> std::string_view {
        const char* v = env(name);
        return v ? std::string_view(v) : std::string_view();
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty())
            break;
    }
    if (isCLocale(locale))
        return Language::Slovak;
    // LANGUAGE is a list of preferences; the first entry we can name decides.
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty())
            return isCLocale(entry) ? Language::Slovak : ofName(entry);
        if (colon == std::string_view::npos)
            break;
        list.remove_prefix(colon + 1);
    }
    return ofName(locale);
}

Language systemLanguage()
{
    const EnvironmentReader env = [](const char* name) { return std::getenv(name); };
#ifdef _WIN32
    // Windows names the language in its settings, not in the environment.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v)
            return languageFromEnvironment(env);
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_SLOVAK ? Language::Slovak : Language::English;
#else
    return languageFromEnvironment(env);
#endif
}

const char* languageCode(Language language)
{
    return language == Language::Slovak ? "sk" : "en";
}

} // namespace evidor
