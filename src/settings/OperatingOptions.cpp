// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/OperatingOptions.h"

#include "platform/Texts.h"

#include "settings/RegIniFile.h"

#include <algorithm>

namespace evidor {

std::int32_t clampZdrzanie(std::int32_t seconds)
{
    return std::clamp(seconds, 0, 99);
}

std::string zdrzanieUnitWord(std::int32_t seconds)
{
    if (seconds == 1)
        return tx("Evidor", "sekunda.");
    if (seconds >= 2 && seconds <= 4)
        return tx("Evidor", "sekundy.");
    return tx("Evidor", "sekúnd.");
}

std::string quoteWavPath(std::string_view path)
{
    if (path.find(' ') == std::string_view::npos || (!path.empty() && path.front() == '"'))
        return std::string(path);
    return "\"" + std::string(path) + "\"";
}

std::string unquoteWavPath(std::string_view text)
{
    if (text.empty() || text.front() != '"')
        return std::string(text);
    // A lone quote has nothing between its first and last character.
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

bool looksLikeWave(std::string_view firstBytes)
{
    return firstBytes.size() >= 12 && firstBytes.substr(0, 4) == "RIFF" && firstBytes.substr(8, 4) == "WAVE";
}

TransferOptions readTransferOptions(IHive& hive, IPrompts& prompts)
{
    TransferOptions options;
    const TRegIniFile ini = OpenSettingsKey(hive, prompts);
    try {
        options.Zdrzanie = ini.readInteger("Prenos", "Zdrzanie", options.Zdrzanie);
        options.SpustitPoStarte = ini.readBool("Prenos", "SpustitPoStarte", options.SpustitPoStarte);
    } catch (const ERegistryException& e) {
        prompts.message(e.what());
    }
    return options;
}

} // namespace evidor
