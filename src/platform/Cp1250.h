// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Utf8.h"

#include <optional>
#include <string>
#include <string_view>

namespace evidor {

/// The meter's files are in Windows-1250 (on Windows: the system's ANSI code page, which is
/// Windows-1250 on a Slovak Windows); these convert between them and UTF-8.
std::string cp1250ToUtf8(std::string_view bytes);
/// Nothing when the text holds a character Windows-1250 cannot hold, or is not strict UTF-8.
std::optional<std::string> utf8ToCp1250(std::string_view text);
bool fitsCp1250(std::string_view text);

/// Whether two UTF-8 texts are equal when letter case is ignored for every letter of
/// Windows-1250 ("VOĽNÝ.TFA" and "Voľný.tfa"), as Windows compares file names. Texts that
/// Windows-1250 cannot hold are compared with only ASCII letters folded.
bool equalIgnoringCaseCp1250(std::string_view a, std::string_view b);

} // namespace evidor
