// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/AccessibleItem.h"

namespace evidor {

class Chart;

/// What a screen reader reads of the chart: a chart named by its title, described by its value
/// axis, whose children are its bars or points, each named with its category and its value as
/// the marks write it ("Pondelok: 12,40 Sk") and described with the value on the axis.
class ChartAccessible : public AccessibleItemOwner
{
public:
    explicit ChartAccessible(Chart* chart);

    QString text(QAccessible::Text t) const override;

    int itemCount() const override;
    QString itemText(int index, QAccessible::Text t) const override;
    QRect itemRect(int index) const override;
    QAccessible::Role itemRole() const override { return QAccessible::ListItem; }
    QAccessible::State itemState(int index) const override;
    QStringList itemActions(int index) const override;
    void itemAction(int index, const QString& name) override;
    int focusedItem() const override;

private:
    Chart* chart() const;
};

} // namespace evidor
