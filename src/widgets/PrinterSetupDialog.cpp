// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrinterSetupDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace evidor {

PrinterSetupDialog::PrinterSetupDialog(QObject* parent)
    : QObject(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

bool PrinterSetupDialog::Execute(QWidget* parent)
{
    if (run)
        return run(*m_printer);
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace evidor
