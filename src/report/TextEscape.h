// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace evidor {

/// The text as RTF: 7-bit ASCII, `\`, `{` and `}` escaped, a character of Windows-1250 (the
/// document's code page) as `\'hh`, any other as `\uN?`.
/// Line breaks become `\line`. Invalid UTF-8 bytes become U+FFFD.
std::string rtfEscape(std::string_view utf8);

/// The text as HTML character data or attribute value: & < > " escaped.
std::string htmlEscape(std::string_view utf8);

/// The text as UTF-16 code units (for formats that store Unicode); invalid bytes become U+FFFD.
std::u16string utf16Of(std::string_view utf8);

} // namespace evidor
