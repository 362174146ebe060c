// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/TarifaEditor.h"
#include "platform/Texts.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/NativePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace evidor {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The first character of `text` (as UTF-8) that `fits` refuses; empty when it takes them all.
std::string firstCharNotFitting(std::string_view text, bool (*fits)(std::string_view))
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view ch = text.substr(i, n);
        if (!fits(ch))
            return std::string(ch);
        i += n;
    }
    return {};
}

} // namespace

std::string saveQuestion(const std::string& name)
{
    return fillText(tx("Evidor", "Bola zmenená tarifa '%1'. Uložiť zmeny ?"), {name});
}

std::string replaceQuestion(const std::string& name)
{
    return fillText(tx("Evidor", "Súbor s tarifou '%1' už existuje. Nahradiť ho novou tarifou ?"), {name});
}

std::string unstorableCharMessage(const std::string& ch)
{
    return fillText(
        tx("Evidor", "Znak '%1' sa do súboru s tarifou nedá uložiť. Popis tarify ho nemôže obsahovať."),
        {ch});
}

std::string tariffNameCharMessage(const std::string& ch)
{
    return fillText(tx("Evidor", "Znak '%1' sa v názve tarify nedá použiť: Linkora číta názvy súborov v "
                                 "kódovaní Windows-1250, ktoré ho nemá."),
                    {ch});
}

std::string firstUnstorableChar(std::string_view popis)
{
    return firstCharNotFitting(popis, popisFits);
}

std::string firstNameCharOutsideCodePage(std::string_view name)
{
    return firstCharNotFitting(name, fitsCp1250);
}

std::string badTariffName(std::string_view name)
{
    if (name.empty())
        return tx("Evidor", "Zadajte názov novej tarify.");
    // What Windows file names cannot hold, so a tariff made here opens on the meter's system too.
    for (unsigned char c : name)
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return tx("Evidor",
                      "Názov tarify nemôže obsahovať znaky \\ / : * ? \" < > | ani riadiace znaky.");
    if (const std::string ch = firstCharNotFitting(name, fitsCp1250); !ch.empty())
        return tariffNameCharMessage(ch);
    return {};
}

std::string tariffNameTooLong(const std::string& dir, std::string_view name)
{
    if (fileNameFits(dir, std::string(name) + ".tfa"))
        return {};
    // The most whole characters of this name that fit, so the number holds for what was typed.
    std::size_t fitting = 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(name[i])), name.size() - i);
        i += n;
        ++characters;
        if (fileNameFits(dir, std::string(name.substr(0, i)) + ".tfa"))
            fitting = characters;
    }
    return fillText(tx("Evidor", "Názov tarify je príliš dlhý: má %1 znakov, v tomto priečinku môže mať "
                                 "najviac %2 znakov."),
                    {std::to_string(characters), std::to_string(fitting)});
}

TarifaEditor::TarifaEditor(std::string programDir, IPrompts& prompts)
    : m_programDir(std::move(programDir)), m_prompts(prompts)
{
}

void TarifaEditor::fillList()
{
    m_list = ZoznamTarif(m_programDir);
}

int TarifaEditor::findIgnoringCase(const std::string& name) const
{
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (equalIgnoringCaseCp1250(m_list[i], name))
            return static_cast<int>(i);
    return -1;
}

std::string TarifaEditor::pathOf(const std::string& name) const
{
    return utf8FromPath(pathFromUtf8(m_programDir) / pathFromUtf8(name));
}

bool TarifaEditor::askToSave()
{
    if (!m_loaded || !m_zmenena)
        return true;
    switch (m_prompts.messageBox(saveQuestion(m_loadedName), tx(kWarningCaption), IPrompts::Icon::Warning,
                                 IPrompts::Buttons::YesNoCancel)) {
    case IPrompts::Answer::Yes:
        return writeLoaded();
    case IPrompts::Answer::No:
        return true;
    default:
        // Only an explicit No drops the edits; anything else is no answer at all.
        return false;
    }
}

bool TarifaEditor::writeLoaded()
{
    if (!wellFormed()) {
        m_prompts.message(fillText(tx("Evidor", "Tarifa '%1' sa neuložila: musí mať aspoň jedno pásmo pre "
                                                "pracovné dni a ako posledné práve jedno pásmo platné cez "
                                                "víkendy a štátne sviatky."),
                                   {m_loadedName}));
        return false;
    }
    return UlozTarifu(m_loadedPath, m_tarifa, bandCount(), m_prompts, std::cerr, TarifaEdits::KeptInEditor);
}

bool TarifaEditor::wellFormed() const
{
    const auto& pasma = m_tarifa.pasma;
    if (pasma.size() < 2 || !pasma.back().vikend)
        return false;
    return std::none_of(pasma.begin(), pasma.end() - 1, [](const TPasmo& p) { return p.vikend; });
}

bool TarifaEditor::load(int index)
{
    if (index < 0 || index >= static_cast<int>(m_list.size()))
        return false;
    m_zmenena = false;
    m_loadedName = m_list[static_cast<std::size_t>(index)];
    m_loadedPath = pathOf(m_loadedName);
    m_tarifa = {};
    auto reading = NacitajTarifu(m_loadedPath, m_prompts);
    if (!reading) {
        m_loaded = false;
        m_list.erase(m_list.begin() + index);
        return false;
    }
    m_tarifa = std::move(reading->tarifa);
    m_loaded = true;
    return true;
}

bool TarifaEditor::save()
{
    if (!m_loaded || !m_zmenena)
        return true;
    return writeLoaded();
}

void TarifaEditor::release()
{
    m_tarifa.pasma.clear();
    m_tarifa.pasma.shrink_to_fit();
}

std::optional<int> TarifaEditor::create(const std::string& typed)
{
    if (const std::string why = badTariffName(typed); !why.empty()) {
        m_prompts.message(why);
        return std::nullopt;
    }
    if (const std::string why = tariffNameTooLong(m_programDir, typed); !why.empty()) {
        m_prompts.message(why);
        return std::nullopt;
    }
    std::string name = typed + ".tfa";
    // The meter's system ignores letter case in file names: a name that differs only in case
    // names the file that is there.
    for (const FolderEntry& e : listFolder(m_programDir))
        if (equalIgnoringCaseCp1250(e.name, name)) {
            name = e.name;
            break;
        }
    const std::string path = pathOf(name);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(pathFromUtf8(path), ec)) &&
        m_prompts.messageBox(replaceQuestion(name), tx(kWarningCaption), IPrompts::Icon::Warning,
                             IPrompts::Buttons::YesNo) != IPrompts::Answer::Yes)
        return std::nullopt;
    // The user chose to replace the loaded tariff's file: its edits must not be written over
    // the new template by the save question that follows.
    if (m_loaded && path == m_loadedPath)
        m_zmenena = false;
    if (const auto error = VytvorTarifu(path)) {
        m_prompts.message(tarifaCreateMessage(path, *error));
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(pathFromUtf8(path), ec)) {
        m_prompts.message(fillText(tx("Evidor", "Súbor s tarifou '%1' sa nedá vytvoriť."), {name}));
        return std::nullopt;
    }
    const auto it = std::find(m_list.begin(), m_list.end(), name);
    if (it != m_list.end())
        return static_cast<int>(it - m_list.begin());
    m_list.push_back(name);
    return static_cast<int>(m_list.size()) - 1;
}

int TarifaEditor::deleteLoaded()
{
    if (!m_loaded)
        return -1;
    ZmazTarifu(m_loadedPath);
    int index = -1;
    if (const auto it = std::find(m_list.begin(), m_list.end(), m_loadedName); it != m_list.end()) {
        index = static_cast<int>(it - m_list.begin());
        m_list.erase(it);
    }
    m_loaded = false;
    m_zmenena = false;
    m_tarifa = {};
    return index;
}

void TarifaEditor::setPopis(const std::string& popis, bool modified)
{
    m_tarifa.popis = popis;
    if (modified)
        m_zmenena = true;
}

std::optional<int> TarifaEditor::newBand()
{
    if (bandCount() >= MaxPasiem) {
        m_prompts.message(tx(kTooManyBands));
        return std::nullopt;
    }
    auto& pasma = m_tarifa.pasma;
    const bool weekendLast = !pasma.empty() && pasma.back().vikend;
    const auto pos = weekendLast ? pasma.end() - 1 : pasma.end();
    const auto it = pasma.insert(pos, TPasmo{});
    return static_cast<int>(it - pasma.begin());
}

std::optional<int> TarifaEditor::deleteBand(int i)
{
    if (i < 0 || i >= bandCount())
        return std::nullopt;
    auto& pasma = m_tarifa.pasma;
    if (pasma[static_cast<std::size_t>(i)].vikend && i == bandCount() - 1) {
        m_prompts.message(tx("Evidor", "Víkendové pásmo sa nedá zmazať: tarifa ho musí mať ako posledné."));
        return std::nullopt;
    }
    // A file that starts with a weekend record (or has no record) reads back as description only.
    const std::size_t next = i == 0 ? 1 : 0;
    if (next >= pasma.size() || pasma[next].vikend) {
        m_prompts.message(tx("Evidor", "Tarifa musí mať aspoň jedno pásmo pre pracovné dni."));
        return std::nullopt;
    }
    pasma.erase(pasma.begin() + i);
    m_zmenena = true;
    return std::max(i - 1, 0);
}

bool TarifaEditor::allowWeekend(int i)
{
    if (i == bandCount() - 1)
        return true;
    m_prompts.messageBox(tx(kWeekendLast), tx(kWeekendLastCaption), IPrompts::Icon::Information,
                         IPrompts::Buttons::Ok);
    return false;
}

bool TarifaEditor::allowWorkingDays(int i)
{
    if (i < 0 || i != bandCount() - 1 || !band(i).vikend)
        return true;
    m_prompts.messageBox(tx(kWeekendKept), tx(kWeekendLastCaption), IPrompts::Icon::Information,
                         IPrompts::Buttons::Ok);
    return false;
}

TPasmo* TarifaEditor::at(int i)
{
    if (i < 0 || i >= bandCount())
        return nullptr;
    return &m_tarifa.pasma[static_cast<std::size_t>(i)];
}

void TarifaEditor::setZaciatok(int i, double t)
{
    if (auto* p = at(i))
        p->zaciatok = t;
}

void TarifaEditor::setKoniec(int i, double t)
{
    if (auto* p = at(i))
        p->koniec = t;
}

void TarifaEditor::setDlzkaImpulzu(int i, int seconds)
{
    if (auto* p = at(i))
        p->dlzkaImpulzu = seconds;
}

void TarifaEditor::setCenaImpulzu(int i, int hundredths)
{
    if (auto* p = at(i))
        p->cenaImpulzu = hundredths;
}

void TarifaEditor::setVikend(int i, bool vikend)
{
    if (auto* p = at(i))
        p->vikend = vikend;
}

} // namespace evidor
