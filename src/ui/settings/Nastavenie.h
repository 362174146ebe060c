// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/MeterSettings.h"
#include "settings/SettingsHost.h"
#include "tariff/Sviatky.h"
#include "widgets/MediaPlayer.h"

#include <QCoreApplication>
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCalendarWidget;
class QKeyEvent;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace evidor {

class FilenameEdit;
class IHive;
class TarifyPage;
class VzhladPage;

/// The settings dialog: the tariff files, the holiday list, the meter window's look and the
/// operating options. Created, shown modally and destroyed by the main window's command; it
/// reads everything afresh when created and writes on OK (the result Accepted); closing it
/// otherwise writes nothing (Rejected). The main window's `Kontrola` follows `cbKontrola` at once.
class TfNastavenie : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TfNastavenie)

public:
    /// `fMain` is the main window; `hive` the current user's settings hive. Both must outlive the
    /// dialog.
    TfNastavenie(ISettingsHost& fMain, IHive& hive, QWidget* parent = nullptr);
    ~TfNastavenie() override;

    // Controls, named as the form names them.
    QTabWidget* PageControl1 = nullptr;
    TarifyPage* tsTarify = nullptr;
    QWidget* tsSviatky = nullptr;
    VzhladPage* tsVzhlad = nullptr;
    QWidget* tsOstatne = nullptr;
    QToolButton* sbOK = nullptr;
    QToolButton* sbZavriet = nullptr;
    // "Sviatky"
    QGroupBox* GroupBox3 = nullptr;
    QListWidget* lbSviatky = nullptr;
    QLineEdit* eSviatok = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    QPushButton* bPridatSviatok = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    QPushButton* bDoplnitSviatky = nullptr;
    QLabel* lDoplneneSviatky = nullptr; ///< how many the last "Doplniť sviatky roka" added
    // "Ostatné"
    QLabel* Label23 = nullptr;
    QSpinBox* RxZdrzanie = nullptr;
    QLabel* Label24 = nullptr;
    QCheckBox* cbSpustPoStarte = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    FilenameEdit* FilenameEdit2 = nullptr;
    MediaPlayer* MediaPlayer1 = nullptr;
    QCheckBox* cbKontrola = nullptr;

    void RxZdrzanieChange();
    void cbKontrolaClick();
    void MediaPlayer1Click(MediaPlayer::Button button);
    void eSviatokChange();
    void bPridatSviatokClick();
    void SpeedButton9Click();
    /// Appends the days off of the year the calendar shows whose date the list lacks.
    void bDoplnitSviatkyClick();
    void sbOKClick();
    void sbZavrietClick();

    /// Puts the appearance of a loaded record onto the page "Vzhľad".
    void ApplyAppearance(const TMeterSettings& settings);
    /// Reads the page "Vzhľad" back into the appearance values of `settings`.
    void GatherAppearance(TMeterSettings& settings) const;

    /// The name read from `Tarif` when the dialog was shown.
    const std::string& Tarif() const { return m_tarif; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void buildForm();
    void buildSviatky();
    void buildOstatne();
    void FormCreate();
    void FormShow();
    void FormClose();
    /// Loads the stored appearance onto the pages, as at creation and after the defaults button.
    void loadAppearance();
    /// Refuses a typed name that the holiday file could not hold, keeping the last good one.
    void eSviatokEdited(const QString& text);
    /// "Doplniť sviatky roka" names the year the calendar shows.
    void bDoplnitSviatkyYearShown();
    /// The result of "Doplniť sviatky roka" wraps within the group, smaller only if it must.
    void fitDoplneneSviatky();
    /// OK with a holiday file that could not be read when the dialog opened: the additions wait
    /// until the file can be read again (false, the user told), then follow its lines.
    bool takeUpUnreadHolidays();

    ISettingsHost& m_main;
    IHive& m_hive;
    TMeterSettings m_loaded; ///< as last loaded; OK writes its `Tarif` never
    std::string m_tarif;
    SviatkyFile m_sviatkyFile = SviatkyFile::Read;
    /// What an OK that then failed has already written, so a retry writes only what changed.
    std::optional<TMeterSettings> m_savedSettings;
    std::optional<std::vector<std::string>> m_savedSviatky;
    QString m_lastGoodName;
    bool m_shown = false;
    bool m_closed = false;
};

/// The main window's command "&Nastavenie": creates the dialog, shows it modally, destroys it.
void Nastavenie1Click(ISettingsHost& fMain, IHive& hive);

} // namespace evidor
