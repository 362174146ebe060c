// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FilenameEdit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace evidor {

// The line is read-only, so its text changes only through setText: from browse or from the owner.
FilenameEdit::FilenameEdit(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setReadOnly(true);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("browse"));
    m_button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_button->setToolTip(tr("Vybrať súbor"));
    m_button->setAccessibleName(m_button->toolTip());
    row->addWidget(m_edit, 1);
    row->addWidget(m_button);
    // The default asker opens a real open-file dialog with no start directory. Since openDialog is
    // public, it can be replaced.
    openDialog = [this](const QString& title, const QString& qtFilter) {
        return QFileDialog::getOpenFileName(this, title, QString(), qtFilter);
    };
    connect(m_button, &QToolButton::clicked, this, [this] { browse(); });
}

QString FilenameEdit::text() const
{
    return m_edit->text();
}

void FilenameEdit::setFieldName(const QString& name)
{
    m_edit->setAccessibleName(name);
    // The button's name is its own tooltip text followed by the field's name.
    m_button->setAccessibleName(tr("Vybrať súbor – %1").arg(name));
}

void FilenameEdit::setText(const QString& text)
{
    m_edit->setText(text);
    // The cursor is set at 0 so a long path shows its start, not its end.
    m_edit->setCursorPosition(0);
}

void FilenameEdit::browse()
{
    const QString chosen = openDialog(dialogTitle, qtFilter(filter));
    // Cancelling gives an empty string: the text stays as it was and no signal is sent.
    if (chosen.isEmpty())
        return;
    setText(shownAs ? shownAs(chosen) : chosen);
    // The signal carries the text as shown, after shownAs, not the raw path the dialog gave.
    emit fileChosen(text());
}

QString FilenameEdit::qtFilter(const QString& filter)
{
    // For example, "Zvuk|*.wav;*.wave|Všetko|*" becomes "Zvuk (*.wav *.wave);;Všetko (*)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, and a last part with no pattern after it is dropped. An empty
    // filter splits into one empty part and so gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; a description that has them already keeps them.
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace evidor
