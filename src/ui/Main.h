// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/ChartPeriod.h"
#include "platform/Prompts.h"
#include "platform/Regional.h"
#include "report/ExportFile.h"
#include "settings/SettingsHost.h"
#include "stats/ConnectionLog.h"
#include "stats/LogFollower.h"
#include "stats/Period.h"
#include "stats/PeriodBounds.h"
#include "tariff/BillingCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QMenuBar;
class QSpinBox;
class QStatusBar;
class QTimer;
class QToolButton;

namespace evidor {
class IHive;
}

namespace evidor {

class PrintSettingsDialog;
class PrinterSetupDialog;
class SaveDialog;
class StringGrid;
class TfMain;

/// What the main window takes from the process: how it talks to the user, the regional
/// formats, its directory and the seams to the desktop.
struct MainContext
{
    IPrompts* prompts = nullptr;
    RegionalSettings regional;
    std::string programDir; ///< where evidor.log and the tariffs are
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<void(const QUrl&)> openUrl;                              ///< opens a web or mail address
    std::function<bool()> readKontrola = [] { return true; };              ///< the stored validation flag
    std::function<std::string()> readTarif = [] { return std::string(); }; ///< the meter's `Tarif`
    /// The tariff the user chose for a program directory, kept in Evidor's own settings.
    std::function<std::optional<std::string>(const std::string& dir)> readTariffChoice =
        [](const std::string&) { return std::optional<std::string>(); };
    /// Keeps the user's choice for a program directory; the error's text when it cannot.
    std::function<std::optional<std::string>(const std::string& dir, const std::string& name)>
        rememberTariffChoice =
            [](const std::string&, const std::string&) { return std::optional<std::string>(); };
    /// Asks which tariff the line is billed by, `current` preselected; nothing when cancelled.
    /// The default is the question window.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& current)> askTariff;
    std::function<std::int32_t()> readZdrzanie = [] { return 0; }; ///< the login correction, s
    /// The billing day and the limit of a program directory, kept in Evidor's own settings.
    std::function<BillingSettings(const std::string& dir)> readBillingSettings = [](const std::string&) {
        return BillingSettings{};
    };
    /// Keeps them; the error's text when it cannot.
    std::function<std::optional<std::string>(const std::string& dir, const BillingSettings&)>
        rememberBillingSettings =
            [](const std::string&, const BillingSettings&) { return std::optional<std::string>(); };
    /// Asks for the billing day and the limit, `current` shown; nothing when cancelled. The
    /// default is the dialog.
    std::function<std::optional<BillingSettings>(QWidget* parent, const BillingSettings& current)>
        askBillingSettings;
    /// Called whenever the totals panel shows new texts and after every read of the log (a check
    /// of the program may record them).
    std::function<void(const TfMain&)> totalsShown;
};

/// Reads the validation flag and the meter's `Tarif` from the meter's settings on `hive`, which
/// must outlive the window, and the user's choice of tariff from Evidor's own settings file;
/// `ctx.prompts` and `ctx.programDir` must be set.
void useSettingsStore(MainContext& ctx, IHive& hive);

/// The statistics window: the connection log of a month or a year with its totals.
class TfMain : public QMainWindow, public IChartsHost, public ISettingsHost, public IBillingHost
{
    Q_DECLARE_TR_FUNCTIONS(TfMain)

public:
    static constexpr const char* kWebAddress = "https://www.linkora.sk";
    static constexpr const char* kMailAddress = "info@linkora.sk";

    explicit TfMain(MainContext context, QWidget* parent = nullptr);
    ~TfMain() override;

    // Shared state, read by the other windows through the one main window.
    std::int32_t SelRow = 0;
    std::int32_t SelCol = 0;
    std::uint16_t Month = 0;
    std::uint16_t Year = 0;
    PeriodTotals totals() const { return m_period.totals; }

    ConnectionLog& log() { return m_log; }
    const ConnectionLog& log() const { return m_log; }
    std::int32_t RecordCount() const { return m_log.RecordCount; }
    IPrompts& prompts() const override { return *m_ctx.prompts; }
    const RegionalSettings& regional() const override { return m_ctx.regional; }

    // Controls, named as the form names them.
    StringGrid* StringGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Obdobie = nullptr;
    QLabel* lCelkovyCas = nullptr;
    QLabel* Impulzy = nullptr;
    QLabel* CelkovaSuma = nullptr;
    QLabel* CelkovoPrijate = nullptr;
    QLabel* CelkovoOdoslane = nullptr;
    QLabel* PriemRychlost = nullptr;
    QLabel* lOdhad = nullptr; ///< the estimate of the period that holds now, under the totals
    QComboBox* ComboBox1 = nullptr;
    QSpinBox* RxRok = nullptr;
    QLabel* lDnes = nullptr;
    QLabel* RzURLLabel1 = nullptr;
    QLabel* RzURLLabel2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 3> statusPanels{};
    QMenuBar* MainMenu1 = nullptr;
    QAction* Grafy1 = nullptr;
    QAction* Sluby1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* Doc1 = nullptr;
    QAction* xls1 = nullptr;
    QAction* html1 = nullptr;
    QAction* Tla1 = nullptr;
    QAction* Vyuctovanie1 = nullptr;
    QAction* Priecinok1 = nullptr;
    QAction* Tarifa1 = nullptr;
    QAction* Zuctovanie1 = nullptr;
    QAction* Obnovit1 = nullptr;
    QAction* Nastavenie1 = nullptr;
    QAction* Oprograme1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;
    PrintSettingsDialog* AdvGridPrintSettingsDialog1 = nullptr;
    PrinterSetupDialog* PrinterSetupDialog1 = nullptr;

    /// The period changed (month list or year, or another window asked for it).
    void ComboBox1Change();
    /// Lists the selected period in the grid, the totals panel and the status bar.
    void ShowPeriod();
    bool InPeriod(std::int32_t i) const;
    void StringGrid1SelectCell(int column, int row);
    void SpeedButton1Click();

    /// Export of the grid as shown: the save dialog, then the file written whole or not at all;
    /// a failure is named in a message and the old file stays.
    void Doc1Click();
    void xls1Click();
    void html1Click();
    /// Print: the imposed settings, the print settings dialog, the printer set-up, the pages.
    /// Cancelling either dialog prints nothing; a long print shows progress and can be cancelled.
    void Tla1Click();

    // What the period pass of the charts window reads of this window.
    std::string ProgramDir() const override { return m_ctx.programDir; }
    std::string tariffFileName() override { return tariffInUse(false).name; }
    /// The tariff to check against (chooseTariffInUse). When none is found and `ask`, the user
    /// is asked which one the line is billed by; the answer is remembered for the folder.
    TariffInUse tariffInUse(bool ask) override;
    std::optional<std::string> rememberTariffChoice(const std::string& name) override;
    /// "&Služby" → "&Tarifa na kontrolu...": the question again, the current choice preselected.
    void Tarifa1Click();
    std::int32_t gridRowCount() const override;
    bool firstDataCellEmpty() const override;
    const ConnectionLog& connectionLog() const override { return m_log; }
    bool Kontrola() const override { return m_kontrola; }
    void makeRowCurrent(std::int32_t row) override;
    void setKontrola(bool on) override { m_kontrola = on; }

    // What the charts window needs besides: the month list's period, listed as choosing it does.
    int periodIndex() const override;
    void showPeriodIndex(int index) override;
    std::string periodCaption() const override;

    // What the check of billing needs besides: the period listed with the settings it is checked with.
    BillingPeriod billingPeriod() override;

    /// The billing day and the limit of the program directory open.
    const BillingSettings& billingSettings() const { return m_billing; }
    /// "&Služby" → "Zúčtovacie &obdobie a limit...": asks, keeps the answer, lists the period anew.
    void Zuctovanie1Click();
    /// While on, periods are listed by the calendar whatever the billing day, as the charts are
    /// drawn; the caption says so. Turning it on or off lists the period anew.
    void setCalendarPeriods(bool on);

    /// Text of status bar panel 0..2.
    QString statusText(int panel) const;

    /// Menu commands of other windows, wired by the program; onPriecinok asks for another
    /// program directory and opens it with openProgramDir.
    std::function<void()> onGrafy, onNastavenie, onOprograme, onPriecinok, onVyuctovanie;

    /// Reads the log of another program directory and lists the period shown, as at start.
    void openProgramDir(const std::string& dir);

    /// "&Služby" → "&Obnoviť" (F5): reads the whole log again, for file systems that give no
    /// notice of a change, and lists the period shown, keeping the selected connection and the
    /// scroll position. What was left out is named in the status bar.
    void Obnovit1Click();
    /// Looks at the log (the watcher's notices and a check a second call it) and shows what the
    /// meter appended as a load of the whole log would show it; a log that shrank or was replaced
    /// is read again whole. While a command of this window runs (its modal windows: the
    /// settings, the charts, "Kontrola vyúčtovania", a print) or another modal window is open,
    /// the update waits and is applied when it ends.
    void followLog();
    /// Whether a look at the log waits for a command or a modal window to end.
    bool logUpdateWaiting() const { return m_logWaiting; }
    /// The period listed: its rows, totals and texts.
    const PeriodResult& period() const { return m_period; }
    /// What follows evidor.log: its path and how far it was read.
    const LogFollower& logFollower() const { return m_follower; }

private:
    /// Holds log updates back while a command runs; the last one to end applies what waited.
    class CommandScope
    {
    public:
        explicit CommandScope(TfMain& w);
        ~CommandScope();
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        TfMain& m_w;
    };
    /// Where the user stands in the grid, kept over a reload.
    struct GridPlace
    {
        int row = 0;
        int column = 0;
        int scroll = 0;
        std::string connection; ///< the selected row's record, field by field
    };

    void FormCreate();
    void loadLog();
    void watchLog();
    void listPeriod();
    void showTotals();
    void showEmptyPeriodStatus();
    GridPlace gridPlace() const;
    void applyAppended(const LogUpdate& update);
    void applyReloaded(const LogUpdate& update, const GridPlace& place);
    void showLogNotice(const std::vector<std::string>& texts);
    void buildControls();
    void buildMenu();
    void showProgramDir();
    int billingDay() const { return m_calendar ? kFirstBillingDay : m_billing.billingDay; }
    void showEstimate();
    void exportTo(ExportFormat format, const QString& filter, const QString& extension);
    std::optional<std::string> askTariff(QWidget* parent, const std::string& current);

    MainContext m_ctx;
    bool m_kontrola = true;
    ConnectionLog m_log;
    PeriodResult m_period;
    std::optional<WidestCells> m_widestCells;                         ///< of the period listed
    std::optional<std::array<std::vector<std::string>, 10>> m_widest; ///< their texts
    LogFollower m_follower;
    QFileSystemWatcher* m_logWatcher = nullptr;
    QTimer* m_logNotice = nullptr; ///< gathers the watcher's notices into one look
    QTimer* m_logCheck = nullptr;  ///< the look a second, for notices that never come
    int m_commands = 0;            ///< commands running (nested)
    bool m_logWaiting = false;
    std::string m_choiceThisRun; ///< chosen in this run, in case it could not be kept
    BillingSettings m_billing;
    bool m_calendar = false;
};

} // namespace evidor
