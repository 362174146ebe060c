// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace evidor {

/// A save-file dialog that keeps the name chosen last, so the next export of the run starts from
/// it. It never asks before overwriting: the caller replaces the file.
class SaveDialog : public QObject
{
public:
    explicit SaveDialog(QObject* parent = nullptr);

    QString Filter;     ///< "description|pattern", as "MS Word (*.doc)|*.doc"
    QString DefaultExt; ///< added to a name chosen without an extension, without the point
    QString FileName;   ///< the chosen file after Execute; proposed, see proposedName

    /// Shows the dialog: the proposed name and the Qt filter in, the chosen path out, empty when
    /// the user cancels. A real file dialog unless replaced (tests answer it).
    std::function<QString(const QString& proposed, const QString& qtFilter)> chooser;

    /// The name shown first: FileName with the extension DefaultExt in place of its own.
    QString proposedName() const;

    /// True when a file was chosen; FileName is then that file, with DefaultExt when it had no
    /// extension.
    bool Execute(QWidget* parent);
};

} // namespace evidor
