// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Application.h"
#include "app/Translations.h"
#include "draw/Translation.h"
#include "platform/Language.h"
#include "platform/OwnSettings.h"
#include "platform/Regional.h"
#include "platform/StreamPrompts.h"
#include "ui/Main.h"

#include <iostream>
#include <string>

namespace evidor {

/// What every picture tool starts with: Qt on the offscreen platform, so no display is needed,
/// the program's name as the windows' titles take it, the environment's language, and messages
/// on standard error.
class PictureApp
{
    struct Offscreen
    {
        Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    };
    Offscreen m_offscreen; ///< before the application, which reads the platform
    Application m_app;

public:
    PictureApp(int& argc, char** argv) : m_app(argc, argv)
    {
        QApplication::setApplicationName(QStringLiteral("Evidor"));
        // The language the environment asks for, as the program chooses it (LANG=en_US.UTF-8
        // pictures the English windows).
        installLanguage(m_app, systemLanguage());
    }

    StreamPrompts prompts{std::cerr};

    /// The main window's context on a program directory, in the Slovak formats the pictures show;
    /// English pictures take the environment's formats, as the program does.
    MainContext mainContext(const std::string& programDir)
    {
        MainContext ctx;
        ctx.prompts = &prompts;
        ctx.regional = languageInUse() == Language::Slovak ? slovakRegional() : systemRegional();
        ctx.programDir = programDir;
        // The billing day and the limit as the program reads them, so a picture can show them.
        ctx.readBillingSettings = [](const std::string& dir) {
            return billingSettings(ownSettingsPath(), dir);
        };
        return ctx;
    }
};

} // namespace evidor
