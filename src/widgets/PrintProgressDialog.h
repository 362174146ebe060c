// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/GridPrint.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace evidor {

/// Progress of a print or preview: a dialog that appears when the pages take longer than half a
/// second and whose button cancels the rest of the pages. The window stays responsive meanwhile.
class PrintProgressDialog
{
    Q_DECLARE_TR_FUNCTIONS(PrintProgressDialog)

public:
    explicit PrintProgressDialog(QWidget* parent);
    /// The callback for printGrid.
    PrintProgress progress();
    QProgressDialog& dialog() { return m_dialog; }

private:
    QProgressDialog m_dialog;
};

} // namespace evidor
