#include "SaveDialog.h"

#include "FilenameEdit.h"

#include <QFileDialog>
#include <QFileInfo>

namespace evidor {

SaveDialog::SaveDialog(QObject* parent) : QObject(parent) {}

bool SaveDialog::Execute(QWidget* parent)
{
    const QString qtFilter = FilenameEdit::qtFilter(Filter);
    QString chosen;
    if (chooser) {
        chosen = chooser(FileName, qtFilter);
    } else {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(qtFilter);
        dialog.setDefaultSuffix(DefaultExt);
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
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
