// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PreviewAccessible.h"

#include "widgets/PreviewPanel.h"

#include <QAccessibleActionInterface>

namespace evidor {

// The panel is presented as a List whose items are its elements, served by index through the item
// methods below.
PreviewAccessible::PreviewAccessible(PreviewPanel* panel) : AccessibleItemOwner(panel, QAccessible::List) {}

PreviewPanel* PreviewAccessible::panel() const
{
    // The constructor takes only a PreviewPanel, so the widget is always one.
    return static_cast<PreviewPanel*>(widget());
}

QWidget* PreviewAccessible::element(int index) const
{
    // Indices follow panel()->elements(), which leaves out deleted elements. An index outside the
    // list gives null, and each item method then returns its empty value.
    const QList<QWidget*> all = panel()->elements();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
}

int PreviewAccessible::itemCount() const
{
    return static_cast<int>(panel()->elements().size());
}

QString PreviewAccessible::positionText(const QRect& r, bool shown)
{
    return tr("X: %1, Y: %2, šírka: %3, výška: %4, %5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(shown ? tr("zobrazuje sa") : tr("nezobrazuje sa"));
}

QString PreviewAccessible::itemText(int index, QAccessible::Text t) const
{
    const QWidget* e = element(index);
    if (!e)
        return {};
    // With no elementShown callback set, every element counts as shown.
    const bool shown = !panel()->elementShown || panel()->elementShown(e);
    switch (t) {
    case QAccessible::Name:
        // The object name stands in when the element has no accessible name.
        return e->accessibleName().isEmpty() ? e->objectName() : e->accessibleName();
    case QAccessible::Description:
        return positionText(e->geometry(), shown);
    default:
        return {};
    }
}

QRect PreviewAccessible::itemRect(int index) const
{
    const QWidget* e = element(index);
    if (!e)
        return {};
    // The rectangle is given in global screen coordinates, from the element's top-left corner and
    // its size.
    return QRect(e->mapToGlobal(QPoint(0, 0)), e->size());
}

QAccessible::State PreviewAccessible::itemState(int index) const
{
    QAccessible::State s;
    const QWidget* e = element(index);
    if (!e)
        return s;
    s.selectable = true;
    s.focusable = true;
    s.checkable = true;
    // checked mirrors the same shown flag that the description reads.
    s.checked = !panel()->elementShown || panel()->elementShown(e);
    const bool selected = panel()->selectedElement && panel()->selectedElement() == e;
    s.selected = selected;
    // The selected element is focused only while the keyboard focus is on the panel or one of its
    // children.
    s.focused = selected && panel()->focusInside();
    // invisible follows the panel's visibility, not the element's.
    s.invisible = !panel()->isVisible();
    return s;
}

QStringList PreviewAccessible::itemActions(int) const
{
    // Every item has the same actions. Press is always offered; show menu only when elementMenu is
    // set.
    QStringList actions{QAccessibleActionInterface::pressAction()};
    if (panel()->elementMenu)
        actions << QAccessibleActionInterface::showMenuAction();
    return actions;
}

void PreviewAccessible::itemAction(int index, const QString& name)
{
    QWidget* e = element(index);
    if (!e)
        return;
    // Press does nothing when no selectElement callback is set.
    if (name == QAccessibleActionInterface::pressAction() && panel()->selectElement) {
        panel()->selectElement(e);
    } else if (name == QAccessibleActionInterface::showMenuAction() && panel()->elementMenu) {
        // Before the menu opens, the element is selected, so the selection matches the element the
        // menu is for. The menu opens at the element's bottom-left corner.
        if (panel()->selectElement)
            panel()->selectElement(e);
        panel()->elementMenu(e, e->mapToGlobal(QPoint(0, e->height())));
    }
}

int PreviewAccessible::focusedItem() const
{
    // -1 means no item is focused: either the focus is outside the panel or nothing can be
    // selected.
    if (!panel()->focusInside() || !panel()->selectedElement)
        return -1;
    return panel()->indexOfElement(panel()->selectedElement());
}

} // namespace evidor
