#pragma once

#include <QLocale>

class QCoreApplication;

namespace evidor {

/// Installs the translations for one language into the application: Qt's own (the standard
/// dialogs and buttons), from Qt's translations folder. A language without a catalogue keeps
/// Qt's English. Returns how many catalogues were installed.
int installTranslations(QCoreApplication& app, const QLocale& language);

} // namespace evidor
