// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TariffInUse.h"

#include "platform/Cp1250.h"
#include "platform/OwnSettings.h"
#include "platform/Texts.h"
#include "tariff/Tarifa.h"

namespace evidor {

namespace {

std::optional<std::string> findTariff(const std::vector<std::string>& tariffs, const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    // The exact spelling first: a folder may hold names that differ in letter case only.
    for (const std::string& t : tariffs)
        if (t == name)
            return t;
    for (const std::string& t : tariffs)
        if (equalIgnoringCaseCp1250(t, name))
            return t;
    return std::nullopt;
}

} // namespace

TariffInUse chooseTariffInUse(const std::vector<std::string>& folderTariffs, const std::string& meterTarif,
                              const std::optional<std::string>& userChoice)
{
    if (const auto meter = findTariff(folderTariffs, meterTarif))
        return {*meter, TariffSource::Meter};
    if (userChoice)
        if (const auto choice = findTariff(folderTariffs, *userChoice))
            return {*choice, TariffSource::Choice};
    return {};
}

std::optional<std::string> tariffChoice(const std::string& ownPath, const std::string& programDir)
{
    return OwnSettings::read(ownPath).folderValue(programDir, kTariffChoiceKey);
}

std::optional<std::string> folderTariff(const std::string& programDir, const std::string& name)
{
    return findTariff(ZoznamTarif(programDir), name);
}

std::optional<std::string> rememberTariffChoice(const std::string& ownPath, const std::string& programDir,
                                                const std::string& name)
{
    const auto tariff = folderTariff(programDir, name);
    if (!tariff)
        return fillText(tx("Evidor", "%1 nie je súbor tarify v priečinku %2."), {name, programDir});
    std::string error;
    OwnSettings own = OwnSettings::read(ownPath, &error);
    if (!error.empty())
        return fillText(tx("Evidor", "Nastavenia programu %1 sa nedajú prečítať: %2"), {ownPath, error});
    own.setFolderValue(programDir, kTariffChoiceKey, *tariff);
    if (const auto fault = own.write(ownPath))
        return fillText(tx("Evidor", "Voľbu tarify sa nepodarilo uložiť do %1: %2"),
                        {ownPath, writeFaultReason(*fault)});
    return std::nullopt;
}

std::string tariffSourceLabel(TariffSource source)
{
    switch (source) {
    case TariffSource::Meter:
        return tx("Evidor", "nastavenie merača");
    case TariffSource::Choice:
        return tx("Evidor", "vaša voľba");
    case TariffSource::None:
        break;
    }
    return tx("Evidor", "žiadna");
}

std::string tariffSourceWord(TariffSource source)
{
    switch (source) {
    case TariffSource::Meter:
        return "meter";
    case TariffSource::Choice:
        return "choice";
    case TariffSource::None:
        break;
    }
    return "none";
}

} // namespace evidor
