// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace evidor {

/// The language of what a person reads: the windows, the exported files' column titles and the
/// print title. Slovak is the program's own language and the texts' source.
enum class Language
{
    Slovak,
    English
};

/// Reads one environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

/// The language the environment asks for, in the C library's order: LANGUAGE, then the first of
/// LC_ALL, LC_MESSAGES and LANG that is set. The C and POSIX locales (and no locale at all) mean
/// Slovak, and then LANGUAGE is not looked at, as gettext does; a Slovak locale means Slovak;
/// any other language English.
Language languageFromEnvironment(const EnvironmentReader& env);

/// The same for this process's own environment (Windows: the user's interface language when no
/// variable names one).
Language systemLanguage();

/// "sk" or "en": the name of a language's catalogues.
const char* languageCode(Language language);

} // namespace evidor
