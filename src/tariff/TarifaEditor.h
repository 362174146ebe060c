// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Prompts.h"

#include "platform/Texts.h"
#include "tariff/Tarifa.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evidor {

/// The tariff editor's state and the rules of its file and band operations, without controls:
/// the tariff list, the loaded tariff with its bands, the changed flag. The page "Tarify" shows
/// it and turns the user's actions into these calls.
///
/// The band table always holds exactly the band count's bands, so band line i and band i stay
/// together, and every change keeps a tariff that reads back from its file as it was saved.
class TarifaEditor
{
public:
    /// `programDir` holds the tariff files (no trailing separator).
    TarifaEditor(std::string programDir, IPrompts& prompts);

    /// Fills the tariff list with the program directory's tariff files, in directory order.
    void fillList();
    const std::vector<std::string>& list() const { return m_list; }
    /// Index of the entry equal to `name` ignoring letter case as Windows does (every letter of
    /// Windows-1250), or -1.
    int findIgnoringCase(const std::string& name) const;
    std::string pathOf(const std::string& name) const;

    /// Whether a tariff is loaded (false before the first load, after a failed one and after the
    /// loaded tariff was deleted).
    bool loaded() const { return m_loaded; }
    const std::string& loadedName() const { return m_loadedName; }
    const std::string& loadedPath() const { return m_loadedPath; }
    const std::string& popis() const { return m_tarifa.popis; }
    int bandCount() const { return static_cast<int>(m_tarifa.pasma.size()); }
    const TPasmo& band(int i) const { return m_tarifa.pasma.at(static_cast<std::size_t>(i)); }
    bool tarifaZmenena() const { return m_zmenena; }
    void markChanged() { m_zmenena = true; }

    /// The save question while the loaded tariff is marked changed: Yes writes it, No goes on
    /// without it; either way the flag stays. False when the user cancelled the question (Cancel,
    /// Escape, the close box) or answered Yes and the tariff could not be written (the user has
    /// been told): the switch must then not happen, and the loaded tariff stays with its edits.
    bool askToSave();
    /// Loads list entry `index` with a fresh band table and clears the changed flag. A file that
    /// cannot be read (the user has been told) loses its entry; returns false then.
    bool load(int index);
    /// Writes the loaded tariff when it is marked changed; true when there was nothing to write.
    /// A tariff whose last band is not its one weekend band is not written (the user is told):
    /// the meter would read it with another band count.
    bool save();
    /// Drops the band table (the dialog is closing).
    void release();

    /// A new tariff file from the name typed into the list's field: checks the name (a file name
    /// the folder can hold, see badTariffName), asks before replacing an existing file, creates
    /// the file from the template and lists it. A file whose name differs only in letter case is
    /// the same file on the meter's system: it is the one asked about and replaced, under its own
    /// name. Returns the entry to choose, or nothing when no file was created (the user has been
    /// told why).
    std::optional<int> create(const std::string& typed);
    /// Deletes the loaded tariff's file and its entry, and drops its unsaved changes, so nothing
    /// writes it back. Returns the index the entry had, or -1.
    int deleteLoaded();

    /// The description typed; `modified` is whether the user changed it (not the program).
    void setPopis(const std::string& popis, bool modified);

    /// A new, empty band: before the weekend band when the tariff ends with one, so the weekend
    /// band stays last; at 30 bands the message and nothing. Returns the new band's index.
    std::optional<int> newBand();
    /// Deletes band `i`, marks the tariff changed and returns the line to show next (the one
    /// before, or the first). The weekend band and the last working-day band stay (the user is
    /// told): without them the file would not read back as saved. Returns nothing then.
    std::optional<int> deleteBand(int i);
    /// Whether band `i` may be the weekend band (the last line); the message when not.
    bool allowWeekend(int i);
    /// Whether band `i` may be a working-day band: not when it is the tariff's weekend band on the
    /// last line, which the tariff cannot do without; the message then.
    bool allowWorkingDays(int i);
    /// Whether the bands are working-day bands (at least one) followed by exactly one weekend
    /// band: the only shape that reads back from the file as it was written.
    bool wellFormed() const;

    /// Band field setters; `i` out of range stores nothing.
    void setZaciatok(int i, double t);
    void setKoniec(int i, double t);
    void setDlzkaImpulzu(int i, int seconds);
    void setCenaImpulzu(int i, int hundredths);
    void setVikend(int i, bool vikend);

private:
    TPasmo* at(int i);
    bool writeLoaded();

    std::string m_programDir;
    IPrompts& m_prompts;
    std::vector<std::string> m_list;
    bool m_loaded = false;
    std::string m_loadedName;
    std::string m_loadedPath;
    TTarifa m_tarifa;
    bool m_zmenena = false;
};

/// The first character of `popis` that a tariff file cannot hold (not in Windows-1250, or "˙",
/// whose byte would end the description), as UTF-8; empty when every character fits.
std::string firstUnstorableChar(std::string_view popis);

/// The first character of a typed tariff name that Windows-1250 cannot hold, as UTF-8; empty
/// when every character fits.
std::string firstNameCharOutsideCodePage(std::string_view name);

/// Why a typed tariff name cannot be a file name the meter reads (characters Windows file names
/// cannot hold, or that Windows-1250, the meter's code page, cannot); empty when it can.
std::string badTariffName(std::string_view name);

/// Why a tariff named `name` cannot be created in `dir` because its file name would be too long
/// for the folder (with room for the temporary file of the atomic write): names the most
/// characters the name may have there. Empty when it fits.
std::string tariffNameTooLong(const std::string& dir, std::string_view name);

/// Texts the editor shows.
inline constexpr const char* kNoTariffFiles = EVIDOR_TR("Evidor", "neexistuje subor s tarifou *.tfa");
inline constexpr const char* kTooManyBands = EVIDOR_TR("Evidor", "30 pasiem ti nestaci ?!");
inline constexpr const char* kWeekendLast = EVIDOR_TR("Evidor", "Víkendové pámo musí byť posledné");
inline constexpr const char* kWeekendLastCaption = EVIDOR_TR("Evidor", "Info");
inline constexpr const char* kWeekendKept =
    EVIDOR_TR("Evidor", "Posledné pásmo je víkendové pásmo tarify a musí ním ostať. Platnosť cez "
                        "pracovné dni nastavte inému pásmu.");
inline constexpr const char* kWarningCaption = EVIDOR_TR("Evidor", "Varovanie");
/// "Bola zmenená tarifa '<name>'. Uložiť zmeny ?"
std::string saveQuestion(const std::string& name);
/// "Súbor s tarifou '<name>' už existuje. Nahradiť ho novou tarifou ?"
std::string replaceQuestion(const std::string& name);
/// The message for a tariff name character the meter's code page cannot hold.
std::string tariffNameCharMessage(const std::string& ch);
/// The message for a description character a tariff file cannot hold.
std::string unstorableCharMessage(const std::string& ch);

} // namespace evidor
