// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "platform/Regional.h"
#include "ui/Main.h"

#include <QDateTime>

#include <string>

namespace evidor::test {

/// The main window's context on a program directory of the generator's 2003 sample: Slovak
/// formats, the clock on 20 May 2003 (so May 2003 is listed), the validation off. `prompts`
/// must outlive the window.
inline MainContext sampleContext(const std::string& programDir, IPrompts& prompts)
{
    MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = slovakRegional();
    ctx.programDir = programDir;
    ctx.now = [] { return QDateTime(QDate(2003, 5, 20), QTime(9, 0)); };
    ctx.readKontrola = [] { return false; };
    return ctx;
}

} // namespace evidor::test
