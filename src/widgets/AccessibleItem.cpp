// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AccessibleItem.h"

#include <QAccessibleActionInterface>
#include <QWidget>

namespace evidor {

namespace {

class AccessibleItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleItem(const AccessibleItemOwner* owner, int index) : m_owner(owner), m_index(index) {}

    bool isValid() const override { return m_owner->isValid() && m_index < m_owner->itemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner->window(); }
    QAccessibleInterface* parent() const override { return const_cast<AccessibleItemOwner*>(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() ? m_owner->itemText(m_index, t) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? m_owner->itemRect(m_index) : QRect(); }
    QAccessible::Role role() const override { return m_owner->itemRole(); }
    QAccessible::State state() const override
    {
        if (isValid())
            return m_owner->itemState(m_index);
        QAccessible::State s;
        s.invalid = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() ? m_owner->itemActions(m_index) : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (isValid())
            const_cast<AccessibleItemOwner*>(m_owner)->itemAction(m_index, name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return m_index; }

private:
    const AccessibleItemOwner* m_owner;
    int m_index;
};

} // namespace

AccessibleItemOwner::~AccessibleItemOwner()
{
    for (const QAccessible::Id id : m_itemIds)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleItemOwner::child(int index) const
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    auto& ids = m_itemIds;
    while (static_cast<int>(ids.size()) <= index)
        ids.push_back(
            QAccessible::registerAccessibleInterface(new AccessibleItem(this, static_cast<int>(ids.size()))));
    return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)]);
}

int AccessibleItemOwner::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    for (std::size_t i = 0; i < m_itemIds.size(); ++i)
        if (QAccessible::accessibleInterface(m_itemIds[i]) == child)
            return static_cast<int>(i) < itemCount() ? static_cast<int>(i) : -1;
    return -1;
}

QAccessibleInterface* AccessibleItemOwner::childAt(int x, int y) const
{
    for (int i = 0; i < itemCount(); ++i)
        if (itemRect(i).contains(x, y))
            return child(i);
    return nullptr;
}

QAccessibleInterface* AccessibleItemOwner::focusChild() const
{
    const int i = focusedItem();
    return i >= 0 ? child(i) : nullptr;
}

void AccessibleItemOwner::notifyItemFocused(QObject* widget, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void AccessibleItemOwner::notifyItemsChanged(QObject* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent names(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&names);
    QAccessibleEvent reorder(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

} // namespace evidor
