// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/TarifyPage.h"

#include "tariff/BandFields.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValidator>

#include <functional>

namespace evidor {

namespace {

// The tariff list: an editable combo box that tells when its drop-down list opens.
class DropDownCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // Called just before the list opens; it may be left empty, in which case the list opens with
    // no other effect.
    std::function<void()> onDropDown;
    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
};

// Refuses a description the tariff file cannot hold, where it is typed; the message waits until
// the key has been handled.
class PopisValidator : public QValidator
{
public:
    // Only a reference to the prompts is kept, so the prompts object must outlive the validator.
    // The validator's parent is the page, which also receives the queued message.
    PopisValidator(IPrompts& prompts, QObject* parent) : QValidator(parent), m_prompts(prompts) {}
    State validate(QString& input, int&) const override
    {
        // An empty result means every character can be stored. Otherwise it holds the first
        // character that cannot.
        const std::string ch = firstUnstorableChar(input.toStdString());
        if (ch.empty())
            return Acceptable;
        QMetaObject::invokeMethod(
            parent(), [p = &m_prompts, ch] { p->message(unstorableCharMessage(ch)); }, Qt::QueuedConnection);
        // Invalid makes the line edit drop the keystroke or paste, so the field keeps its last
        // acceptable text.
        return Invalid;
    }

private:
    IPrompts& m_prompts;
};

// Refuses a tariff name the meter's code page cannot hold, where it is typed.
class NameValidator : public QValidator
{
public:
    NameValidator(IPrompts& prompts, QObject* parent) : QValidator(parent), m_prompts(prompts) {}
    State validate(QString& input, int&) const override
    {
        // Same rule as the description, but checked against the characters a tariff name may use.
        // The message is queued in the same way.
        const std::string ch = firstNameCharOutsideCodePage(input.toStdString());
        if (ch.empty())
            return Acceptable;
        QMetaObject::invokeMethod(
            parent(), [p = &m_prompts, ch] { p->message(tariffNameCharMessage(ch)); }, Qt::QueuedConnection);
        return Invalid;
    }

private:
    IPrompts& m_prompts;
};

// Builds a disabled, fixed-width field for one band value. The mask is also stored in the property
// "mask", because clearBandFields removes the mask and showBand puts it back from there.
QLineEdit* maskedEdit(const char* name, const char* mask, int width, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // The blank character 0: a digit position not yet typed shows 0.
    e->setInputMask(QString::fromLatin1(mask) + QStringLiteral(";0"));
    e->setProperty("mask", e->inputMask());
    e->setFixedWidth(width);
    e->setEnabled(false);
    return e;
}

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The editor receives the program directory and the prompts before buildControls runs, because the
// validators and handlers built there use both.
TarifyPage::TarifyPage(std::string programDir, IPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_prompts(prompts), m_editor(std::move(programDir), prompts)
{
    buildControls();
}

void TarifyPage::buildControls()
{
    GroupBox1 = new QGroupBox(tr(" Súbor s tarifou "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* combo = new DropDownCombo(GroupBox1);
    // Opening the list resets the typing mark. A name then picked from the list loads that tariff
    // instead of being taken as a new name.
    combo->onDropDown = [this] { cbTarifaDropDown(); };
    cbTarifa = combo;
    cbTarifa->setObjectName(QStringLiteral("cbTarifa"));
    cbTarifa->setEditable(true);
    // With NoInsert, Enter never adds the typed text to the list. The list only ever shows the
    // editor's entries.
    cbTarifa->setInsertPolicy(QComboBox::NoInsert);
    cbTarifa->setCompleter(nullptr); // a typed name is a new tariff's, never completed to a listed one
    // Set on the combo, the validator checks the text of its line edit.
    cbTarifa->setValidator(new NameValidator(m_prompts, this));
    // The title is padded with spaces for the frame, so it is trimmed before use as the accessible
    // name.
    cbTarifa->lineEdit()->setAccessibleName(GroupBox1->title().trimmed());
    bNovaTarifa = new QPushButton(tr("Nová tarifa"), GroupBox1);
    bNovaTarifa->setObjectName(QStringLiteral("bNovaTarifa"));
    bNovaTarifa->setEnabled(false);
    bZmazatTarifu = new QPushButton(tr("Zmazať tarifu"), GroupBox1);
    bZmazatTarifu->setObjectName(QStringLiteral("bZmazatTarifu"));
    bZmazatTarifu->setEnabled(false);
    auto* fileRow = new QHBoxLayout(GroupBox1);
    fileRow->addWidget(cbTarifa, 1);
    fileRow->addSpacing(8);
    fileRow->addWidget(bNovaTarifa);
    fileRow->addWidget(bZmazatTarifu);

    GroupBox2 = new QGroupBox(tr(" Nastavenie tarifikácie "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    PopisTarify = new QLineEdit(GroupBox2);
    PopisTarify->setObjectName(QStringLiteral("PopisTarify"));
    PopisTarify->setValidator(new PopisValidator(m_prompts, this));
    lbPasma = new QListWidget(GroupBox2);
    lbPasma->setObjectName(QStringLiteral("lbPasma"));
    lbPasma->setFixedWidth(170);
    zacPasma = maskedEdit("zacPasma", "99:99:99", 72, GroupBox2);
    konPasma = maskedEdit("konPasma", "99:99:99", 72, GroupBox2);
    dlzkaImp = maskedEdit("dlzkaImp", "99:99", 50, GroupBox2);
    cenaImp = maskedEdit("cenaImp", "99,99", 50, GroupBox2);
    RadioGroup2 = new QGroupBox(GroupBox2);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setEnabled(false);
    RadioGroup2->setAccessibleName(tr("Platnosť pásma"));
    m_validity = new QButtonGroup(this);
    auto* validityColumn = new QVBoxLayout(RadioGroup2);
    const QString items[2] = {tr("Platí cez pracovné dni"), tr("Platí cez víkendy a štátne sviatky")};
    // Button ids 0 and 1 are what validity() returns. Id 1 (weekends and holidays) corresponds to
    // a band's vikend being true.
    for (int i = 0; i < 2; ++i) {
        RadioGroup2Items[i] = new QRadioButton(items[i], RadioGroup2);
        RadioGroup2Items[i]->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
        // The page watches focus on both buttons, so eventFilter can remember the validity shown
        // before the user changes it.
        RadioGroup2Items[i]->installEventFilter(this);
        m_validity->addButton(RadioGroup2Items[i], i);
        validityColumn->addWidget(RadioGroup2Items[i]);
    }
    bNovePasmo = new QPushButton(tr("Nové pásmo"), GroupBox2);
    bNovePasmo->setObjectName(QStringLiteral("bNovePasmo"));
    bNovePasmo->setEnabled(false);
    bZmazatPasmo = new QPushButton(tr("Zmazať pásmo"), GroupBox2);
    bZmazatPasmo->setObjectName(QStringLiteral("bZmazatPasmo"));
    bZmazatPasmo->setEnabled(false);

    auto* settings = new QVBoxLayout(GroupBox2);
    auto* popisRow = new QHBoxLayout;
    auto* popisLabel = new QLabel(tr("Popis tarify :"), GroupBox2);
    popisLabel->setBuddy(PopisTarify);
    popisRow->addWidget(popisLabel);
    popisRow->addWidget(PopisTarify, 1);
    settings->addLayout(popisRow);
    auto* grid = new QGridLayout;
    settings->addLayout(grid, 1);
    auto* pasmaLabel = new QLabel(tr("Zoznam tarifných pásiem :"), GroupBox2);
    pasmaLabel->setBuddy(lbPasma);
    lbPasma->setAccessibleName(pasmaLabel->text().remove(QLatin1Char(':')).trimmed());
    grid->addWidget(pasmaLabel, 1, 0);
    auto* bandColumn = new QVBoxLayout;
    bandColumn->addWidget(lbPasma, 1);
    auto* bandButtons = new QHBoxLayout;
    bandButtons->addWidget(bNovePasmo);
    bandButtons->addWidget(bZmazatPasmo);
    bandColumn->addLayout(bandButtons);
    // The band list spans grid rows 2 to 7 of column 0. Column 1 is a 12-pixel gap, and columns 2,
    // 3 and 4 hold the labels, fields and units.
    grid->addLayout(bandColumn, 2, 0, 6, 1);
    const struct
    {
        const char* label;
        QLineEdit* edit;
        const char* unit;
    } fields[] = {{QT_TR_NOOP("Začiatok pásma :"), zacPasma, nullptr},
                  {QT_TR_NOOP("Koniec pásma :"), konPasma, nullptr},
                  {QT_TR_NOOP("Dĺžka impulzu :"), dlzkaImp, QT_TR_NOOP("m:s")},
                  {QT_TR_NOOP("Cena za impulz :"), cenaImp, QT_TR_NOOP("Sk")}};
    // The four fields fill rows 2 to 5, the validity group takes row 6, and row 7 absorbs spare
    // height.
    int row = 2;
    for (const auto& f : fields) {
        // QT_TR_NOOP only marks the texts for translation; tr translates them here, at run time.
        auto* fieldLabel = new QLabel(tr(f.label), GroupBox2);
        fieldLabel->setBuddy(f.edit);
        grid->addWidget(fieldLabel, row, 2, Qt::AlignRight);
        grid->addWidget(f.edit, row, 3);
        if (f.unit)
            grid->addWidget(new QLabel(tr(f.unit), GroupBox2), row, 4);
        ++row;
    }
    grid->addWidget(RadioGroup2, row, 2, 1, 3);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnMinimumWidth(1, 12);
    grid->setColumnStretch(4, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(GroupBox1);
    page->addWidget(GroupBox2, 1);

    // Events of the form.
    cbTarifa->installEventFilter(this);
    cbTarifa->lineEdit()->installEventFilter(this);
    cbTarifa->view()->installEventFilter(this);
    // activated fires when a name is picked from the list. textEdited fires only on typing, never
    // on text set by code, so syncList's rebuilds do not reload a tariff.
    connect(cbTarifa, &QComboBox::activated, this, [this] { cbTarifaChange(); });
    connect(cbTarifa->lineEdit(), &QLineEdit::textEdited, this, [this] { cbTarifaChange(); });
    // Both signals pass isModified to the editor. Qt clears that flag when code calls setText, so
    // a description loaded by cbTarifaChange is stored without counting as an edit.
    connect(PopisTarify, &QLineEdit::textChanged, this, [this] { PopisTarifyExit(); });
    connect(PopisTarify, &QLineEdit::editingFinished, this, [this] { PopisTarifyExit(); });
    connect(bNovaTarifa, &QPushButton::clicked, this, [this] { bNovaTarifaClick(); });
    connect(bZmazatTarifu, &QPushButton::clicked, this, [this] { bZmazatTarifuClick(); });
    connect(lbPasma, &QListWidget::currentRowChanged, this, [this] { lbPasmaClick(); });
    // A click on the line already selected shows its band again, as every click does.
    lbPasma->viewport()->installEventFilter(this);
    // The row-change signal does not fire for a click on the current row. The press recorded in
    // eventFilter lets this handler cover that case.
    connect(lbPasma, &QListWidget::clicked, this, [this] {
        if (m_pressOnSelectedLine)
            lbPasmaClick();
    });
    for (QLineEdit* e : {zacPasma, konPasma, dlzkaImp})
        e->installEventFilter(this);
    connect(zacPasma, &QLineEdit::textChanged, this, [this] { zacPasmaChange(); });
    connect(konPasma, &QLineEdit::textChanged, this, [this] { konPasmaChange(); });
    connect(dlzkaImp, &QLineEdit::textChanged, this, [this] { dlzkaImpChange(); });
    connect(cenaImp, &QLineEdit::textChanged, this, [this] { cenaImpChange(); });
    // idToggled fires for the button unchecked as well as for the one checked. Filtering on
    // checked gives one call per switch.
    connect(m_validity, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup2Click();
    });
    connect(bNovePasmo, &QPushButton::clicked, this, [this] { bNovePasmoClick(); });
    connect(bZmazatPasmo, &QPushButton::clicked, this, [this] { bZmazatPasmoClick(); });
}

// ---- Calls of the settings dialog ----

void TarifyPage::fillTariffList()
{
    // Index -1 leaves no entry selected and the combo text empty.
    m_editor.fillList();
    syncList(-1);
}

void TarifyPage::preselectTarif(const std::string& tarif)
{
    // The lookup ignores case. A name that is no longer listed leaves the page as fillTariffList
    // left it.
    const int i = m_editor.findIgnoringCase(tarif);
    if (i < 0)
        return;
    syncList(i);
    // Clearing the mark makes cbTarifaChange load the selected entry instead of treating its text
    // as a newly typed name.
    m_typingMark = 0;
    cbTarifaChange();
}

bool TarifyPage::tarifaZmenena() const
{
    return m_editor.tarifaZmenena();
}

bool TarifyPage::saveLoadedTariff()
{
    return m_editor.save();
}

void TarifyPage::releaseBandTable()
{
    m_editor.release();
    // Without the blocker, clearing would signal a row change and call lbPasmaClick on a table
    // already released.
    const QSignalBlocker block(lbPasma);
    lbPasma->clear();
}

// ---- The tariff editor ----

void TarifyPage::cbTarifaChange()
{
    // A mark of 1 means the last key typed text into the closed combo. That text is taken as a new
    // tariff's name: only "Nová tarifa" is offered, and the loaded tariff's bands disappear from
    // view.
    if (!cbTarifa->currentText().isEmpty() && m_typingMark == 1) {
        bNovaTarifa->setEnabled(true);
        {
            const QSignalBlocker block(lbPasma);
            lbPasma->clear();
        }
        clearBandFields();
        setTariffControlsEnabled(false);
    } else {
        bNovaTarifa->setEnabled(false);
        m_typingMark = 0;
    }
    setBandFieldsEnabled(false);
    setTariffControlsEnabled(false);
    bZmazatTarifu->setEnabled(false);

    // This runs before any switch, so edits to the tariff still loaded can be saved, discarded or
    // kept.
    if (!m_editor.askToSave()) {
        // The question was cancelled, or the edits could not be written: the switch is not made,
        // and the tariff stays loaded with its edits, as it was shown.
        showLoadedAgain();
        return;
    }
    if (m_editor.list().empty()) {
        // It is shown at every change of the text, so each typed character shows it.
        m_prompts.message(tx(kNoTariffFiles));
        return;
    }
    // selectedEntry is -1 unless the text equals a listed name exactly. Typed text therefore never
    // loads a tariff here.
    const int entry = selectedEntry();
    if (entry < 0 || m_typingMark != 0)
        return;

    m_typingMark = 0;
    if (!m_editor.load(entry)) {
        // The entry is gone with its file: nothing is loaded.
        syncList(-1);
        {
            const QSignalBlocker block(lbPasma);
            lbPasma->clear();
        }
        clearBandFields();
        PopisTarify->setText(QString());
        return;
    }
    bZmazatTarifu->setEnabled(true);
    setTariffControlsEnabled(true);
    PopisTarify->setText(q(m_editor.popis()));
    fillBandList();
}

void TarifyPage::showLoadedAgain()
{
    m_typingMark = 0;
    bNovaTarifa->setEnabled(false);
    syncList(m_editor.findIgnoringCase(m_editor.loadedName()));
    bZmazatTarifu->setEnabled(true);
    setTariffControlsEnabled(true);
    // The band line is read first, because fillBandList resets the selection to none. It is put
    // back only if that line still exists.
    const int line = selectedLine();
    fillBandList();
    if (line >= 0 && line < lbPasma->count())
        lbPasma->setCurrentRow(line);
}

void TarifyPage::cbTarifaKeyDown(int key, bool listOpen)
{
    // For example, typing "A" with the list closed sets 1, while Down or PageDown sets 0 so that
    // stepping through the closed list loads each entry. Any key with the list open sets 0.
    if (listOpen)
        m_typingMark = 0;
    else
        m_typingMark =
            key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ? 0
                                                                                                         : 1;
}

void TarifyPage::cbTarifaDropDown()
{
    m_typingMark = 0;
}

void TarifyPage::PopisTarifyExit()
{
    // With no tariff loaded, the description is not passed on.
    if (m_editor.loaded())
        m_editor.setPopis(PopisTarify->text().toStdString(), PopisTarify->isModified());
}

void TarifyPage::bNovaTarifaClick()
{
    // An empty result means nothing was created, and the page stays as it was.
    const auto entry = m_editor.create(cbTarifa->currentText().toStdString());
    if (!entry)
        return;
    syncList(*entry);
    m_typingMark = 0;
    bNovaTarifa->setEnabled(false);
    // With the new entry selected and the mark cleared, cbTarifaChange loads the new tariff as if
    // it had been picked.
    cbTarifaChange();
}

void TarifyPage::bZmazatTarifuClick()
{
    // A negative result means nothing was deleted, so the page keeps showing the tariff.
    if (m_editor.deleteLoaded() < 0)
        return;
    syncList(-1);
    {
        const QSignalBlocker block(lbPasma);
        lbPasma->clear();
    }
    PopisTarify->setText(QString());
    clearBandFields();
    setTariffControlsEnabled(false);
    setBandFieldsEnabled(false);
    // Nothing is loaded any more, so there is nothing to delete.
    bZmazatTarifu->setEnabled(false);
}

// ---- The band editor ----

void TarifyPage::lbPasmaClick()
{
    const int i = selectedLine();
    // The range check covers both no selected line (-1) and a line beyond the tariff's band count.
    if (i < 0 || i > m_editor.bandCount() - 1) {
        PopisTarify->setEnabled(false);
        setBandFieldsEnabled(false);
        // No band is shown: fields holding another band's values would read as this tariff's.
        clearBandFields();
    } else {
        setBandFieldsEnabled(true);
        showBand(i);
    }
}

void TarifyPage::clearBandFields()
{
    // Without its mask an emptied field shows nothing rather than zeros.
    for (QLineEdit* e : {zacPasma, konPasma, dlzkaImp, cenaImp}) {
        // The blockers keep the change handlers from writing empty values into the selected band.
        const QSignalBlocker block(e);
        e->setInputMask(QString());
        e->clear();
    }
    // An exclusive group does not let its checked button be unchecked. The group is made
    // non-exclusive for the clearing and then set back to what it was.
    const bool exclusive = m_validity->exclusive();
    m_validity->setExclusive(false);
    for (QRadioButton* r : RadioGroup2Items) {
        const QSignalBlocker block(r);
        r->setChecked(false);
    }
    m_validity->setExclusive(exclusive);
}

void TarifyPage::showBand(int k)
{
    if (k < 0 || k >= m_editor.bandCount()) {
        clearBandFields();
        return;
    }
    // Masks removed by clearBandFields are restored before the values go in, so the values are
    // shown in the masked format.
    for (QLineEdit* e : {zacPasma, konPasma, dlzkaImp, cenaImp})
        if (e->inputMask().isEmpty()) {
            const QSignalBlocker block(e);
            e->setInputMask(e->property("mask").toString());
        }
    const TPasmo& p = m_editor.band(k);
    const int vikend = p.vikend ? 1 : 0;
    // Copies: storing the first field's text may reach the band being read.
    const QString texts[4] = {q(formatBandTime(p.zaciatok)), q(formatBandTime(p.koniec)),
                              q(formatImpulseLength(p.dlzkaImpulzu)), q(formatImpulsePrice(p.cenaImpulzu))};
    // Each setText fires the field's change handler, which writes the value back into the band.
    // Text set by code is not modified, so the tariff is not marked changed.
    zacPasma->setText(texts[0]);
    konPasma->setText(texts[1]);
    dlzkaImp->setText(texts[2]);
    cenaImp->setText(texts[3]);
    // The remembered validity is set before the button is switched. RadioGroup2Click then sees no
    // difference and does not mark the tariff changed.
    m_rememberedValidity = vikend;
    setValidity(vikend);
}

void TarifyPage::reportUnconverted(const QString& text, const char* what)
{
    // The message reads as the quoted text followed by the translated reason.
    m_prompts.message(tr("'%1' %2").arg(text, tr(what)).toStdString());
}

void TarifyPage::zacPasmaChange()
{
    const int i = selectedLine();
    if (i < 0)
        return;
    // displayText includes the mask's blank zeros, so a partly typed time is parsed with zeros in
    // the untyped positions. If parsing fails, the user is told and the band keeps its previous
    // value.
    const auto t = parseBandTime(zacPasma->displayText().toStdString());
    if (!t)
        return reportUnconverted(zacPasma->displayText(), QT_TR_NOOP("nie je platný čas."));
    m_editor.setZaciatok(i, *t);
    // isModified is true only after the user has edited this field. Values put in by showBand
    // therefore do not mark the tariff changed.
    if (zacPasma->isModified())
        m_editor.markChanged();
}

void TarifyPage::konPasmaChange()
{
    const int i = selectedLine();
    if (i < 0)
        return;
    const auto t = parseBandTime(konPasma->displayText().toStdString());
    if (!t)
        return reportUnconverted(konPasma->displayText(), QT_TR_NOOP("nie je platný čas."));
    m_editor.setKoniec(i, *t);
    if (konPasma->isModified())
        m_editor.markChanged();
}

void TarifyPage::dlzkaImpChange()
{
    const int i = selectedLine();
    if (i < 0)
        return;
    // Same pattern as the band start: parse the shown text, report a failure without storing it,
    // and mark a change only after user edits.
    const auto s = parseImpulseLength(dlzkaImp->displayText().toStdString());
    if (!s)
        return reportUnconverted(dlzkaImp->displayText(), QT_TR_NOOP("nie je platná dĺžka impulzu."));
    m_editor.setDlzkaImpulzu(i, *s);
    if (dlzkaImp->isModified())
        m_editor.markChanged();
}

void TarifyPage::cenaImpChange()
{
    const int i = selectedLine();
    if (i < 0)
        return;
    const auto c = parseImpulsePrice(cenaImp->displayText().toStdString());
    if (!c)
        return reportUnconverted(cenaImp->displayText(), QT_TR_NOOP("nie je platná cena impulzu."));
    m_editor.setCenaImpulzu(i, *c);
    if (cenaImp->isModified())
        m_editor.markChanged();
}

void TarifyPage::RadioGroup2Enter()
{
    // Runs when a validity button gains focus, so RadioGroup2Click can compare against the choice
    // shown before the click.
    m_rememberedValidity = validity();
}

void TarifyPage::RadioGroup2Click()
{
    const int item = validity();
    const int line = selectedLine();
    // Weekends are accepted only on the last band in the list. Picking weekends on any other line
    // hands the line to allowWeekend and switches the buttons back to working days.
    if (item == 1 && line != lbPasma->count() - 1) {
        m_editor.allowWeekend(line);
        setValidity(0);
        return;
    }
    // When the editor refuses working days for this line, the buttons switch back to weekends and
    // the band is left unchanged.
    if (item == 0 && !m_editor.allowWorkingDays(line)) {
        setValidity(1);
        return;
    }
    if (item != m_rememberedValidity)
        m_editor.markChanged();
    m_editor.setVikend(line, item == 1);
}

void TarifyPage::bNovePasmoClick()
{
    const int selected = selectedLine();
    // An empty result means no band was added. Otherwise it holds the position of the new band.
    const auto added = m_editor.newBand();
    if (!added)
        return;
    const QSignalBlocker block(lbPasma);
    // The labels are only position numbers, so the new label always goes at the end. The blocker
    // keeps this from showing a band.
    lbPasma->addItem(tr("%1. pásmo").arg(lbPasma->count() + 1));
    // The selection stays on its band, which moved down when the new one went before it.
    if (selected >= *added)
        lbPasma->setCurrentRow(selected + 1);
}

void TarifyPage::bZmazatPasmoClick()
{
    const int i = selectedLine();
    if (i < 0)
        return;
    // deleteBand returns the line to select next, or nothing if the band was not deleted.
    const auto next = m_editor.deleteBand(i);
    if (!next)
        return;
    {
        const QSignalBlocker block(lbPasma);
        // Because labels carry only position numbers, removing the last one renumbers the list
        // correctly.
        delete lbPasma->takeItem(lbPasma->count() - 1);
        lbPasma->setCurrentRow(*next);
    }
    // The row change above was blocked, so the band now selected is shown explicitly.
    lbPasmaClick();
}

// ---- Helpers ----

void TarifyPage::syncList(int current)
{
    // Both blockers keep the rebuild from firing activated or textEdited, which would call
    // cbTarifaChange with a half-built list.
    const QSignalBlocker block(cbTarifa);
    const QSignalBlocker blockEdit(cbTarifa->lineEdit());
    cbTarifa->clear();
    for (const auto& name : m_editor.list())
        cbTarifa->addItem(q(name));
    // An index of -1 selects nothing and leaves the combo text empty.
    cbTarifa->setCurrentIndex(current);
}

int TarifyPage::selectedEntry() const
{
    const int i = cbTarifa->currentIndex();
    // For example, with "Doma" selected but the text edited to "Dom", the result is -1.
    return i >= 0 && cbTarifa->currentText() == cbTarifa->itemText(i) ? i : -1;
}

int TarifyPage::selectedLine() const
{
    return lbPasma->currentRow();
}

int TarifyPage::validity() const
{
    // The result is -1 when neither button is checked, as after clearBandFields.
    return m_validity->checkedId();
}

void TarifyPage::setValidity(int item)
{
    // An id with no button does nothing. A button already checked is left alone, so no toggle
    // fires and RadioGroup2Click is not called.
    if (QAbstractButton* b = m_validity->button(item); b && !b->isChecked())
        b->setChecked(true);
}

void TarifyPage::fillBandList()
{
    const QSignalBlocker block(lbPasma);
    lbPasma->clear();
    for (int i = 0; i < m_editor.bandCount(); ++i)
        lbPasma->addItem(tr("%1. pásmo").arg(i + 1));
    // After a refill no band is selected and the fields are empty until a line is picked.
    lbPasma->setCurrentRow(-1);
    clearBandFields();
}

void TarifyPage::setBandFieldsEnabled(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(zacPasma), static_cast<QWidget*>(konPasma), static_cast<QWidget*>(dlzkaImp),
          static_cast<QWidget*>(cenaImp), static_cast<QWidget*>(RadioGroup2)})
        w->setEnabled(on);
}

void TarifyPage::setTariffControlsEnabled(bool on)
{
    PopisTarify->setEnabled(on);
    bNovePasmo->setEnabled(on);
    bZmazatPasmo->setEnabled(on);
}

bool TarifyPage::filterKey(QLineEdit* edit, QEvent* event)
{
    auto* ke = static_cast<QKeyEvent*>(event);
    const QString typed = ke->text();
    // Only single ASCII digits are filtered, and never the replayed key itself. Every other key
    // reaches the field unchanged.
    if (m_replayingKey || typed.size() != 1 || !typed[0].isDigit() || typed[0].unicode() > '9')
        return false;
    const std::string text = edit->displayText().toStdString();
    // With a selection, the digit is judged at the start of the selection, where typing will
    // replace it.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const char ch = static_cast<char>(typed[0].unicode());
    // The impulse length has its own digit rule. Both band times share the time rule.
    const FilteredKey k =
        edit == dlzkaImp ? filterLengthKey(text, caret, ch) : filterTimeKey(text, caret, ch);
    if (k.beep)
        m_prompts.toneBeep(1, 1);
    // An accepted digit goes through as typed. A replaced one is sent below as a new key press.
    if (k.ch == ch)
        return false;
    // The replaced character goes in as if it had been typed.
    QKeyEvent replaced(QEvent::KeyPress, Qt::Key_0 + (k.ch - '0'), ke->modifiers(), QString(QChar(k.ch)));
    m_replayingKey = true;
    // m_replayingKey makes the filter pass this event straight through, instead of filtering it
    // again.
    QCoreApplication::sendEvent(edit, &replaced);
    m_replayingKey = false;
    // Returning true swallows the original key, so only the replaced digit reaches the field.
    return true;
}

bool TarifyPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (watched == zacPasma || watched == konPasma || watched == dlzkaImp)
            return filterKey(static_cast<QLineEdit*>(watched), event);
        // Keys are watched on both the combo and its line edit. Which of the two receives a given
        // key depends on focus, and each one resets or sets the typing mark.
        if (watched == cbTarifa || watched == cbTarifa->lineEdit()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool listOpen = cbTarifa->view()->isVisible();
            cbTarifaKeyDown(key, listOpen);
            // Enter with the list closed only marks typing: it neither picks a listed name nor
            // presses a button.
            if (!listOpen && (key == Qt::Key_Return || key == Qt::Key_Enter))
                return true;
        } else if (watched == cbTarifa->view())
            cbTarifaKeyDown(static_cast<QKeyEvent*>(event)->key(), true);
    } else if (event->type() == QEvent::MouseButtonPress && watched == lbPasma->viewport()) {
        // The press is recorded before clicked is emitted on release, so the clicked handler knows
        // whether the row was already current.
        const int row = lbPasma->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
        m_pressOnSelectedLine = row >= 0 && row == lbPasma->currentRow();
    } else if (event->type() == QEvent::FocusIn &&
               (watched == RadioGroup2Items[0] || watched == RadioGroup2Items[1])) {
        RadioGroup2Enter();
    }
    // Every event is still passed on to the default handling, apart from the keys returned as
    // handled above.
    return QWidget::eventFilter(watched, event);
}

} // namespace evidor
