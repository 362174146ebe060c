#pragma once
#include "platform/Prompts.h"
#include <QWidget>
#include <string>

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
    /// OK: writes the loaded tariff with UlozTarifu (loaded path, popis, first band-count bands).
    /// Returns false when it could not be written (the user has been told).
    bool saveLoadedTariff();
    /// Dialog closing (OK or not): releases the band table.
    void releaseBandTable();
};

} // namespace evidor
