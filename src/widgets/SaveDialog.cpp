// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveDialog.h"

#include "FilenameEdit.h"

#include <QFileDialog>
#include <QFileInfo>

namespace evidor {

SaveDialog::SaveDialog(QObject* parent) : QObject(parent) {}

QString SaveDialog::proposedName() const
{
    // The name chosen last, but never with another format's extension: pressing Save on
    // "mesiac.doc" would write a workbook over the Word document.
    if (FileName.isEmpty() || DefaultExt.isEmpty())
        return FileName;
    const QFileInfo last(FileName);
    const QString base = last.suffix().isEmpty() ? last.fileName() : last.completeBaseName();
    if (base.isEmpty())
        return FileName;
    const QString name = base + QLatin1Char('.') + DefaultExt;
    const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : FileName.left(slash + 1) + name;
}

bool SaveDialog::Execute(QWidget* parent)
{
    const QString qtFilter = FilenameEdit::qtFilter(Filter);
    const QString proposed = proposedName();
    QString chosen;
    if (chooser) {
        chosen = chooser(proposed, qtFilter);
    } else {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(qtFilter);
        dialog.setDefaultSuffix(DefaultExt);
        if (!proposed.isEmpty())
            dialog.selectFile(proposed);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return false;
    if (QFileInfo(chosen).suffix().isEmpty() && !DefaultExt.isEmpty())
        chosen += QLatin1Char('.') + DefaultExt;
    FileName = chosen;
    return true;
}

} // namespace evidor
