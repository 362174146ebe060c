// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ScrollingTextAccessible.h"

#include "widgets/ScrollingText.h"

#include <QAccessibleActionInterface>

namespace evidor {

ScrollingTextAccessible::ScrollingTextAccessible(ScrollingText* text)
    : QAccessibleWidget(text, QAccessible::StaticText)
{
}

QString ScrollingTextAccessible::wholeText(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            shown << line.trimmed();
    return shown.join(QLatin1Char('\n'));
}

QString ScrollingTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return wholeText(static_cast<ScrollingText*>(widget())->lines());
    return QAccessibleWidget::text(t);
}

QStringList ScrollingTextAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
}

void ScrollingTextAccessible::doAction(const QString& actionName)
{
    if (actionName == QAccessibleActionInterface::pressAction())
        static_cast<ScrollingText*>(widget())->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace evidor
