// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ChartAccessible.h"

#include "widgets/Chart.h"

#include <QAccessibleActionInterface>

namespace evidor {

ChartAccessible::ChartAccessible(Chart* chart) : AccessibleItemOwner(chart, QAccessible::Chart) {}

Chart* ChartAccessible::chart() const
{
    return static_cast<Chart*>(widget());
}

QString ChartAccessible::text(QAccessible::Text t) const
{
    const ChartScene& scene = chart()->scene();
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return scene.titleLines().join(QLatin1Char(' '));
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        return scene.leftAxisTitle();
    default:
        return AccessibleItemOwner::text(t);
    }
}

int ChartAccessible::itemCount() const
{
    const ChartSeries* s = chart()->shownSeries();
    return s ? s->count() : 0;
}

QString ChartAccessible::itemText(int index, QAccessible::Text t) const
{
    const ChartSeries* s = chart()->shownSeries();
    if (!s || index >= s->count())
        return {};
    const ChartSeries::Point& p = s->point(index);
    switch (t) {
    case QAccessible::Name:
        return QStringLiteral("%1: %2").arg(p.label, s->valueText(index)); // notr
    case QAccessible::Description: {
        // The value as the axis counts it, under the axis' title.
        const QString axis = chart()->scene().leftAxisTitle();
        const QString value = chart()->scene().formatValue(p.value);
        return axis.isEmpty() ? value : QStringLiteral("%1: %2").arg(axis, value); // notr
    }
    case QAccessible::Value:
        return s->valueText(index);
    default:
        return {};
    }
}

QRect ChartAccessible::itemRect(int index) const
{
    const QRect r = chart()->pointRect(index);
    return QRect(chart()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State ChartAccessible::itemState(int index) const
{
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    s.readOnly = true;
    const bool current = index == chart()->currentPoint();
    s.selected = current;
    s.focused = current && chart()->hasFocus();
    s.invisible = !chart()->isVisible();
    return s;
}

QStringList ChartAccessible::itemActions(int) const
{
    return {QAccessibleActionInterface::setFocusAction()};
}

void ChartAccessible::itemAction(int index, const QString& name)
{
    if (name != QAccessibleActionInterface::setFocusAction())
        return;
    chart()->setFocus(Qt::OtherFocusReason);
    chart()->setCurrentPoint(index);
}

int ChartAccessible::focusedItem() const
{
    return chart()->hasFocus() ? chart()->currentPoint() : -1;
}

} // namespace evidor
