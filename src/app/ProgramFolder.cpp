// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFolder.h"

#include "platform/OwnSettings.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace evidor {

std::optional<QString> rememberedProgramDir()
{
    const std::optional<std::string> dir = OwnSettings::read(ownSettingsPath()).programDir();
    if (!dir)
        return std::nullopt;
    return QString::fromStdString(*dir);
}

void rememberProgramDir(const QString& dir)
{
    const std::string path = ownSettingsPath();
    std::string error;
    OwnSettings own = OwnSettings::read(path, &error);
    // An unreadable file is not replaced by one that would lose its other choices.
    if (!error.empty())
        return;
    own.setProgramDir(dir.toStdString());
    own.write(path);
}

QString askProgramDir(QWidget* parent, const QString& start)
{
    return QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("ProgramFolder", "Priečinok merača Linkora"), start);
}

} // namespace evidor
