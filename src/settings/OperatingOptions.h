// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Hive.h"
#include "platform/Prompts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace evidor {

/// The login correction as the settings dialog can show it: 0 to 99 seconds.
std::int32_t clampZdrzanie(std::int32_t seconds);

/// The word after the login correction: "sekunda." for 1, "sekundy." for 2 to 4, "sekúnd."
/// otherwise.
std::string zdrzanieUnitWord(std::int32_t seconds);

/// The WAV path as the settings dialog shows and stores it: in double quotes when it holds a
/// blank, unless it already starts with one.
std::string quoteWavPath(std::string_view path);

/// The shown WAV path as the player takes it: a text starting with a double quote loses its first
/// and last characters; any other text stays as it is.
std::string unquoteWavPath(std::string_view text);

/// Whether the bytes start as a RIFF WAVE file does.
bool looksLikeWave(std::string_view firstBytes);

/// The two transfer options (section `Prenos`), read through the settings key as the settings
/// dialog reads them when it is created.
struct TransferOptions
{
    std::int32_t Zdrzanie = 0;
    bool SpustitPoStarte = false;
};
TransferOptions readTransferOptions(IHive& hive, IPrompts& prompts);

} // namespace evidor
