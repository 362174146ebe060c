// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"
#include "tariff/TarifaEditor.h"

#include <QWidget>

#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace evidor {

/// The page "Tarify" of the settings dialog: the tariff editor and its band editor.
class TarifyPage : public QWidget
{
    Q_OBJECT
public:
    /// `programDir` is where the tariff files are (no trailing separator).
    TarifyPage(std::string programDir, IPrompts& prompts, QWidget* parent = nullptr);

    /// Fills `cbTarifa` with ZoznamTarif(programDir), in that order (dialog creation).
    void fillTariffList();
    /// Dialog shown: selects the entry equal to `tarif` ignoring letter case and loads it exactly
    /// as a user's choice does; no such entry: nothing selected, nothing reported.
    void preselectTarif(const std::string& tarif);
    /// The changed flag `tarifaZmenena`.
    bool tarifaZmenena() const;
    /// OK: writes the loaded tariff with UlozTarifu (loaded path, popis, first band-count bands)
    /// when it is marked changed. Returns false when it could not be written (the user has been
    /// told).
    bool saveLoadedTariff();
    /// Dialog closing (OK or not): releases the band table.
    void releaseBandTable();

    /// The editor state the page shows.
    const TarifaEditor& editor() const { return m_editor; }
    /// 1 while the user types a new tariff name into `cbTarifa`.
    int typingMark() const { return m_typingMark; }

    // Controls, named as the form names them.
    QGroupBox* GroupBox1 = nullptr; ///< " Súbor s tarifou "
    QComboBox* cbTarifa = nullptr;
    QPushButton* bNovaTarifa = nullptr;
    QPushButton* bZmazatTarifu = nullptr;
    QGroupBox* GroupBox2 = nullptr; ///< " Nastavenie tarifikácie "
    QLineEdit* PopisTarify = nullptr;
    QListWidget* lbPasma = nullptr;
    QLineEdit* zacPasma = nullptr;
    QLineEdit* konPasma = nullptr;
    QLineEdit* dlzkaImp = nullptr;
    QLineEdit* cenaImp = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* RadioGroup2Items[2] = {};
    QPushButton* bNovePasmo = nullptr;
    QPushButton* bZmazatPasmo = nullptr;

    // Handlers, bound to the controls' events.
    void cbTarifaChange();
    /// A key pressed in `cbTarifa`, with its drop-down list open or closed.
    void cbTarifaKeyDown(int key, bool listOpen);
    void cbTarifaDropDown();
    void PopisTarifyExit();
    void bNovaTarifaClick();
    void bZmazatTarifuClick();
    void lbPasmaClick();
    void zacPasmaChange();
    void konPasmaChange();
    void dlzkaImpChange();
    void cenaImpChange();
    void RadioGroup2Enter();
    void RadioGroup2Click();
    void bNovePasmoClick();
    void bZmazatPasmoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void syncList(int current);
    int selectedEntry() const;
    int selectedLine() const;
    int validity() const;
    void setValidity(int item);
    void fillBandList();
    void showBand(int k);
    void clearBandFields();
    /// After a save question whose Yes could not be written: the loaded tariff shown again.
    void showLoadedAgain();
    void setBandFieldsEnabled(bool on);
    void setTariffControlsEnabled(bool on);
    bool filterKey(QLineEdit* edit, QEvent* event);
    void reportUnconverted(const QString& text, const char* what);

    IPrompts& m_prompts;
    TarifaEditor m_editor;
    QButtonGroup* m_validity = nullptr;
    int m_typingMark = 0;
    int m_rememberedValidity = 0;
    bool m_replayingKey = false;
    bool m_pressOnSelectedLine = false;
};

} // namespace evidor
