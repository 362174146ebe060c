// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Language.h"

#include <QString>
#include <QTranslator>

#include <string>
#include <vector>

namespace evidor {

/// Puts the program's catalogue of `language` in use for the texts translated here (Slovak, the
/// source, needs none). Returns the catalogue for the windowed program to install, so its tr()
/// follows too; null for Slovak. The window and evidor-cli's export and print both call it with
/// systemLanguage(), so both write the same titles.
QTranslator* useLanguage(Language language);

/// The language put in use; Slovak until useLanguage says otherwise.
Language languageInUse();

/// The one place where a text marked in logic (EVIDOR_TR, UTF-8) becomes the text shown:
/// its translation in the language in use, or the text itself.
QString translateText(const std::string& source);
std::string translateUtf8(const std::string& source);

/// The grid's column titles in the language in use: the window's header, its exports and
/// prints, and evidor-cli's.
std::vector<std::string> gridTitles();

} // namespace evidor
