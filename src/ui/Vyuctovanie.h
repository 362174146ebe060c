// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/CollectedPrompts.h"
#include "tariff/BillingCheck.h"

#include <QCoreApplication>
#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace evidor {

class StringGrid;

/// The check of billing: every connection of the listed period the meter billed otherwise than
/// the tariff in use gives, with the causes that reproduce it, the period under every tariff file
/// of the program directory, and the paid impulse time that went unused per band. The figures are
/// those of `evidor-cli validate --explain`, `compare` and `stats --rounding`. The work runs on a
/// thread of its own, with its progress shown and "Zrušiť" stopping it; the window reaches the
/// main window only through `host`, which must outlive it.
class TfVyuctovanie : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TfVyuctovanie)

public:
    explicit TfVyuctovanie(IBillingHost& host, QWidget* parent = nullptr);
    ~TfVyuctovanie() override;

    // Controls.
    QLabel* lTarifa = nullptr;        ///< the period checked
    QComboBox* cbTarifa = nullptr;    ///< the tariff checked against: the folder's tariff files
    QLabel* lZdroj = nullptr;         ///< where that tariff comes from
    QLabel* lSkontrolovane = nullptr; ///< connections checked
    QLabel* lNezhody = nullptr;       ///< connections billed otherwise
    QLabel* lNavyse = nullptr;        ///< billed too much, in all
    QLabel* lMenej = nullptr;         ///< billed too little, in all
    QLabel* lSpravy = nullptr;        ///< what the files lack, or that the check was cancelled
    StringGrid* sgNezhody = nullptr;
    QLabel* lVybrane = nullptr; ///< which row of the main window a double click selected
    StringGrid* sgTarify = nullptr;
    StringGrid* sgZaokruhlenie = nullptr;
    QProgressBar* pbPriebeh = nullptr;
    QPushButton* bZrusit = nullptr;
    QPushButton* bZnova = nullptr;
    QPushButton* bUlozCsv = nullptr;
    QPushButton* bUlozHtml = nullptr;
    QPushButton* bZavriet = nullptr;

    /// Asks for the export's path (the proposed name and the Qt filter); empty when the user
    /// cancels. A file dialog unless a test answers it.
    std::function<QString(const QString& proposed, const QString& qtFilter)> saveChooser;

    /// Starts the check of the period the main window lists now (the window does so on creation).
    void bZnovaClick();
    /// Stops the work between two connections; nothing of it is shown.
    void bZrusitClick();
    void bUlozCsvClick();
    void bUlozHtmlClick();
    /// Double-click (or Enter) on a mismatch: its connection becomes the main window's current row.
    void sgNezhodyDblClick(int row);
    /// Another tariff chosen in cbTarifa: kept as the user's choice where the meter names none,
    /// then checked again.
    void cbTarifaChange();

    bool running() const { return m_worker.joinable(); }
    /// What the last check that ran to its end found (empty before).
    const BillingReport& report() const { return m_report; }
    /// Waits for the work to end, handling the window's events meanwhile (for tests and tools).
    void waitForCheck();

protected:
    void done(int result) override;

private:
    struct Work;
    void buildForm();
    void poll();
    void finish();
    void showReport();
    void clearReport();
    void saveMismatches(bool html);

    IBillingHost& m_host;
    BillingPeriod m_period;
    TariffInUse m_inUse;
    void fillTariffs();
    std::unique_ptr<Work> m_work;
    std::thread m_worker;
    QTimer* m_timer = nullptr;
    BillingReport m_report;
    std::vector<std::string> m_texts; ///< what the files lacked in the last check
    QString m_lastSaved;
};

/// The main window's menu command "Kontrola vyúčtovania...": a new window, shown modally and
/// destroyed when it closes.
void Vyuctovanie1Click(IBillingHost& fMain);

} // namespace evidor
