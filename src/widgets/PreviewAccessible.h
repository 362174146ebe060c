// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/AccessibleItem.h"

#include <QCoreApplication>

namespace evidor {

class PreviewPanel;

/// What a screen reader reads of the layout editor's preview: a list of the elements lying on
/// it, each named by its accessible name and described by its position and whether it is shown
/// (also its checked state); the element selected is the selected and, while the keyboard is on
/// the preview, the focused one. An element's actions select it and open its context menu.
class PreviewAccessible : public AccessibleItemOwner
{
    Q_DECLARE_TR_FUNCTIONS(PreviewAccessible)

public:
    explicit PreviewAccessible(PreviewPanel* panel);

    int itemCount() const override;
    QString itemText(int index, QAccessible::Text t) const override;
    QRect itemRect(int index) const override;
    QAccessible::Role itemRole() const override { return QAccessible::ListItem; }
    QAccessible::State itemState(int index) const override;
    QStringList itemActions(int index) const override;
    void itemAction(int index, const QString& name) override;
    int focusedItem() const override;

    /// "X: 12, Y: 5, šírka: 40, výška: 13, zobrazuje sa" for a rectangle and its shown flag.
    static QString positionText(const QRect& r, bool shown);

private:
    PreviewPanel* panel() const;
    QWidget* element(int index) const;
};

} // namespace evidor
