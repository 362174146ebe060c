// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace evidor {

/// A file name shown in an edit that cannot be typed in, with a browse button beside it that asks
/// for a file through `openDialog`.
class FilenameEdit : public QWidget
{
    Q_OBJECT
public:
    explicit FilenameEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    /// The dialog's title and filter in the form "description|pattern|description|pattern".
    QString dialogTitle;
    QString filter;
    /// Asks for a file (title, Qt filter); empty when the user cancels. A real file dialog unless
    /// replaced (tests answer it).
    std::function<QString(const QString& title, const QString& qtFilter)> openDialog;
    /// What becomes of a chosen path before it is shown.
    std::function<QString(const QString& chosen)> shownAs;

    /// The browse button: asks and shows the chosen file.
    void browse();

    QLineEdit* edit() const { return m_edit; }
    /// What the file is, for a screen reader: the name of the edit, and of the browse button
    /// after its own ("Vybrať súbor – ...").
    void setFieldName(const QString& name);
    QToolButton* button() const { return m_button; }

    /// "description|pattern|..." as a Qt file dialog filter.
    static QString qtFilter(const QString& filter);

signals:
    void fileChosen(const QString& shown);

private:
    QLineEdit* m_edit;
    QToolButton* m_button;
};

} // namespace evidor
