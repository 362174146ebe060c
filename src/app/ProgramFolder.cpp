#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSettings>

namespace evidor {

namespace {

// $XDG_CONFIG_HOME/Evidor/evidor.ini: beside the meter's hive (Linkora/), not in it.
QSettings evidorSettings()
{
    const QString folder = QStringLiteral("Evidor"); // notr
    return QSettings(QSettings::IniFormat, QSettings::UserScope, folder, QStringLiteral("evidor"));
}

const QString kProgramDirKey = QStringLiteral("programDir");

} // namespace

std::optional<QString> rememberedProgramDir()
{
    const QSettings settings = evidorSettings();
    if (!settings.contains(kProgramDirKey))
        return std::nullopt;
    return settings.value(kProgramDirKey).toString();
}

void rememberProgramDir(const QString& dir)
{
    QSettings settings = evidorSettings();
    settings.setValue(kProgramDirKey, dir);
    settings.sync();
}

QString askProgramDir(QWidget* parent, const QString& start)
{
    return QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("ProgramFolder", "Priečinok merača Linkora"), start);
}

} // namespace evidor
