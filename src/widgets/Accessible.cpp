// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Accessible.h"

#include "widgets/Chart.h"
#include "widgets/ChartAccessible.h"
#include "widgets/PreviewAccessible.h"
#include "widgets/PreviewPanel.h"
#include "widgets/ScrollingText.h"
#include "widgets/ScrollingTextAccessible.h"

#include <QAccessible>

namespace evidor {

namespace {

QAccessibleInterface* evidorWidgets(const QString& className, QObject* object)
{
    if (className == QLatin1String(Chart::staticMetaObject.className()))
        return new ChartAccessible(static_cast<Chart*>(object));
    if (className == QLatin1String(PreviewPanel::staticMetaObject.className()))
        return new PreviewAccessible(static_cast<PreviewPanel*>(object));
    if (className == QLatin1String(ScrollingText::staticMetaObject.className()))
        return new ScrollingTextAccessible(static_cast<ScrollingText*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(evidorWidgets);
}

} // namespace evidor
