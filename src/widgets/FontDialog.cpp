// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FontDialog.h"

#include "widgets/ColorCombo.h"
#include "widgets/QtColor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace evidor {

FontDialog::FontDialog(QWidget* parent) : QObject(parent), m_parent(parent)
{
    ask = [this](const TFontChoice& start) { return askWithDialog(start); };
}

bool FontDialog::execute()
{
    const auto chosen = ask ? ask(Font) : std::nullopt;
    if (!chosen)
        return false;
    Font = *chosen;
    return true;
}

QFont FontDialog::toQFont(const TFontChoice& font)
{
    QFont f(QString::fromStdString(font.Name));
    // A size the meter may hold but no screen can show is drawn at the nearest one that can.
    f.setPointSize(std::clamp(font.Size, 1, 500));
    f.setBold(font.Style.contains(fsBold));
    f.setItalic(font.Style.contains(fsItalic));
    f.setUnderline(font.Style.contains(fsUnderline));
    f.setStrikeOut(font.Style.contains(fsStrikeOut));
    return f;
}

std::optional<TFontChoice> FontDialog::askWithDialog(const TFontChoice& start)
{
    // Qt's font dialog has no colour; it is embedded with a colour picker beside it.
    QDialog dialog(m_parent);
    dialog.setWindowTitle(tr("Písmo"));
    auto* fonts = new QFontDialog(&dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A face this system lacks (the meter's "MS Sans Serif") is shown as the nearest one it has.
    QFont shown = toQFont(start);
    shown.setFamily(QFontInfo(shown).family());
    fonts->setCurrentFont(shown);
    const QString shownFamily = fonts->currentFont().family();
    auto* color = new ColorCombo(&dialog);
    color->setColor(toQColor(start.Color));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Farba:"), &dialog));
    colorRow->addWidget(color, 1);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(fonts);
    column->addLayout(colorRow);
    column->addWidget(buttons);
    // The embedded dialog's own buttons are hidden but would stay its default: Enter confirms
    // through the visible OK.
    for (QPushButton* b : fonts->findChildren<QPushButton*>()) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont f = fonts->currentFont();
    TFontChoice chosen;
    // The face the meter reads stays byte for byte unless the user picked another one.
    chosen.Name = f.family() == shownFamily ? start.Name : f.family().toStdString();
    chosen.Size = f.pointSize() > 0 ? f.pointSize() : start.Size;
    chosen.Color = pickedColor(color->color(), start.Color);
    if (f.bold())
        chosen.Style.include(fsBold);
    if (f.italic())
        chosen.Style.include(fsItalic);
    if (f.underline())
        chosen.Style.include(fsUnderline);
    if (f.strikeOut())
        chosen.Style.include(fsStrikeOut);
    return chosen;
}

} // namespace evidor
