// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t cp);

/// Decodes the UTF-8 sequence at text[i] and advances i past it. Strict: nothing (and i
/// unchanged) for a stray continuation byte, a truncated sequence, an overlong form (such as
/// C0 80 for NUL), a surrogate (U+D800..U+DFFF) or a value above U+10FFFF.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i);

/// Whether the whole text is strict UTF-8 (see decodeUtf8).
bool isValidUtf8(std::string_view text);

} // namespace evidor
