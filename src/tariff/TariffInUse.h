// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace evidor {

/// Where the tariff to check against comes from.
enum class TariffSource
{
    None,   ///< neither the meter nor the user names a tariff file of the folder
    Meter,  ///< the meter's own setting `Tarif`
    Choice, ///< the user's choice for this folder, kept in Evidor's own settings
};

struct TariffInUse
{
    std::string name; ///< the tariff file's name as the folder spells it; empty for None
    TariffSource source = TariffSource::None;
};

/// The key of Evidor's own settings that holds the user's choice for a folder.
inline constexpr const char* kTariffChoiceKey = "tariff";

/// The rule, in order: the meter's `Tarif` when it names one of `folderTariffs` (letter case
/// ignored, as Windows compares file names), else the user's choice when it names one, else none.
/// Evidor never writes `Tarif`: on a system where no meter sets it, the choice stands in.
TariffInUse chooseTariffInUse(const std::vector<std::string>& folderTariffs, const std::string& meterTarif,
                              const std::optional<std::string>& userChoice);

/// The user's choice for `programDir` kept in Evidor's settings file `ownPath`, if any.
std::optional<std::string> tariffChoice(const std::string& ownPath, const std::string& programDir);

/// The tariff file of `programDir` named `name` ignoring letter case, as the folder spells it.
std::optional<std::string> folderTariff(const std::string& programDir, const std::string& name);

/// Records `name` as the user's choice for `programDir` in the settings file `ownPath`. Refuses
/// a name that is not a tariff file of the folder: the error's text in Slovak.
std::optional<std::string> rememberTariffChoice(const std::string& ownPath, const std::string& programDir,
                                                const std::string& name);

/// The source as the window names it: "nastavenie merača", "vaša voľba".
std::string tariffSourceLabel(TariffSource source);
/// The source as a script reads it: "meter", "choice", "none".
std::string tariffSourceWord(TariffSource source);

} // namespace evidor
