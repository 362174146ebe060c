// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace evidor {

class ScrollingText;

/// What a screen reader reads of the scrolling credits: their whole text at once, whichever lines
/// are in sight, and the one action a click has, changing the direction.
class ScrollingTextAccessible : public QAccessibleWidget
{
public:
    explicit ScrollingTextAccessible(ScrollingText* text);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    /// The lines that hold text, trimmed, one a line.
    static QString wholeText(const QStringList& lines);
};

} // namespace evidor
