// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Language.h"

#include <QLocale>

class QCoreApplication;

namespace evidor {

/// Installs the translations for one language into the application: Qt's own (the standard
/// dialogs and buttons), from Qt's translations folder. A language without a catalogue keeps
/// Qt's English. Returns how many catalogues were installed.
int installTranslations(QCoreApplication& app, const QLocale& language);

/// Puts `language` (platform/Language's choice from the environment) in use everywhere: the
/// program's catalogue for the windows' tr() and for the texts logic marks, and Qt's own
/// catalogues for the same language (Qt writes English itself). Returns how many of Qt's
/// catalogues were installed.
int installLanguage(QCoreApplication& app, Language language);

} // namespace evidor
