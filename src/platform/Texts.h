// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Marks a text a person reads for translation without Qt, where the text itself is needed (a
/// table of texts); lupdate finds it as QT_TRANSLATE_NOOP. The context is always "Evidor".
#define EVIDOR_TR(context, text) text

namespace evidor {

/// The context of every text marked in logic, so translating needs only the text.
inline constexpr const char* kTextContext = "Evidor";

/// Gives a marked text (UTF-8) in the language the program shows.
using TextTranslator = std::string (*)(const char* text);

/// Set once by the windowed program at start; until then, and in evidor-cli, whose output
/// scripts read, texts stay as written.
void setTextTranslator(TextTranslator translator);

/// A text a person reads, marked for lupdate (as QCoreApplication::translate) and translated
/// by the one translator set. `context` is always "Evidor".
std::string tx(const char* context, const char* text);
/// The same for a text marked elsewhere with EVIDOR_TR.
std::string tx(const char* text);
std::string tx(const std::string& text);

/// `pattern` with %1 ... %9 replaced by the arguments (UTF-8); a number without an argument
/// stays as written. Translations may order the arguments differently.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace evidor
