// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintProgressDialog.h"

namespace evidor {

PrintProgressDialog::PrintProgressDialog(QWidget* parent)
    : m_dialog(tr("Tlačia sa strany..."), tr("Zrušiť"), 0, 1, parent)
{
    m_dialog.setObjectName(QStringLiteral("PrintProgress"));
    m_dialog.setWindowTitle(tr("Tlač"));
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
}

PrintProgress PrintProgressDialog::progress()
{
    return [this](int page, int pages) {
        if (m_dialog.maximum() != pages)
            m_dialog.setMaximum(pages);
        m_dialog.setLabelText(tr("Tlačí sa strana %1 z %2...").arg(page).arg(pages));
        m_dialog.setValue(page - 1); // also keeps the window's events running
        return !m_dialog.wasCanceled();
    };
}

} // namespace evidor
