// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace evidor {

/// The system's printer set-up dialog over a printer that lives as long as its owner, so the
/// printer chosen stays for the next print of the run.
class PrinterSetupDialog : public QObject
{
public:
    explicit PrinterSetupDialog(QObject* parent = nullptr);
    ~PrinterSetupDialog() override;

    QPrinter& printer() { return *m_printer; }
    /// True when the user confirmed. Runs Qt's print dialog unless `run` replaces it (tests
    /// choose a PDF file or cancel).
    bool Execute(QWidget* parent);
    std::function<bool(QPrinter&)> run;

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace evidor
