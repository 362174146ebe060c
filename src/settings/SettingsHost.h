// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"

#include <string>

namespace evidor {

/// What the settings dialog needs of the main window: where the data files are, how to talk to
/// the user, and the validation flag, which the dialog shows and changes at once.
class ISettingsHost
{
public:
    virtual ~ISettingsHost() = default;
    virtual std::string ProgramDir() const = 0;
    virtual IPrompts& prompts() const = 0;
    virtual bool Kontrola() const = 0;
    virtual void setKontrola(bool on) = 0;
};

} // namespace evidor
