// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "platform/Regional.h"
#include "ui/Main.h"

#include <QDateTime>

#include <cstdlib>

/// The main window's context for a window benchmark: Slovak formats, the program directory given
/// and a clock standing on 20 May of the year measured, so the window lists that year's May.
/// `prompts` must outlive the window.
inline evidor::MainContext benchContext(evidor::IPrompts& prompts, const char* programDir, int year)
{
    evidor::MainContext ctx;
    ctx.prompts = &prompts;
    ctx.regional = evidor::slovakRegional();
    ctx.programDir = programDir;
    ctx.now = [year] { return QDateTime(QDate(year, 5, 20), QTime(12, 0)); };
    return ctx;
}
