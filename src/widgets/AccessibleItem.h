// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include <vector>

namespace evidor {

/// A widget's accessible interface whose children are parts it draws itself (a bar of the chart,
/// an element of the layout preview), each a child object of its own for a screen reader: its
/// texts, place, states and actions come from the widget's interface. The children are made when
/// first asked for and live as long as the widget's interface.
class AccessibleItemOwner : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~AccessibleItemOwner() override;

    int childCount() const override { return itemCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    virtual int itemCount() const = 0;
    virtual QString itemText(int index, QAccessible::Text t) const = 0;
    virtual QRect itemRect(int index) const = 0; ///< in screen coordinates
    virtual QAccessible::Role itemRole() const = 0;
    virtual QAccessible::State itemState(int index) const = 0;
    virtual QStringList itemActions(int) const { return {}; }
    virtual void itemAction(int, const QString&) {}
    /// The item that has the keyboard focus, or -1.
    virtual int focusedItem() const { return -1; }

    /// Tells a screen reader that item `index` now has the focus.
    static void notifyItemFocused(QObject* widget, int index);
    /// Tells a screen reader that the items (their number, texts or places) changed.
    static void notifyItemsChanged(QObject* widget);

private:
    mutable std::vector<QAccessible::Id> m_itemIds; ///< made once per index, so a reader keeps its objects
};

} // namespace evidor
